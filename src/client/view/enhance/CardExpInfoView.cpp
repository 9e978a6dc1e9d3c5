/*
 * Shows a card's head with its stars and an experience bar, and plays the bar from the state last
 * shown to the present one. `updateView` compares a clone kept from its last run with the card in
 * the package and starts the bar between the two; the bar calls back at each full lap and at the
 * end. `_isPlaying` lets one run play at a time.
 */
#include "client/view/enhance/CardExpInfoView.h"

#include <algorithm>

#include "client/model/enhance/FeedBar.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/BitmapLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr float kStarsBelow = 56;
constexpr float kStarOverlap = 5;
constexpr Vec2 kBarCorner{12, -78};  // From the head's left edge, and from the centre.
constexpr float kCountAbove = 65;
constexpr int kLevelUpZ = 200;
constexpr float kLevelUpRise = 30;
constexpr double kRiseSeconds = 0.8;
constexpr double kStaySeconds = 0.4;
constexpr double kFadeSeconds = 0.8;
constexpr char kCountFont[] = "client/widget/words/card_name/level_number.fnt";

}  // namespace

CardExpInfoView::CardExpInfoView(CardPtr card) : BaseView("CardExpInfoView"), _card(std::move(card)) {
  _head = add<CardHeadView>(_card);
  _head->setLvFadeEnabled(false);
  setSize(_head->size());
  const Vec2 centre = size().center();
  // The head's parts are centred on its origin.
  _head->setPosition(centre);
  buildStars();
  _bar = add<ProgressBarView>(SpriteFrame("#battle_result_progress_card_bg.png"),
                              SpriteFrame("#battle_result_progress_card.png"),
                              SpriteFrame("#battle_result_progress_card2.png"));
  _bar->setAnchorPoint({0, 0});
  _bar->setPosition({kBarCorner.x, centre.y + kBarCorner.y});
  _bar->setLabelEnabled(false);
  _count = add<BitmapLabel>("", kCountFont);
  _count->setPosition({centre.x, centre.y + kCountAbove});
  _highlight = add<Sprite>("#card_select_hightlight.png");
  _highlight->setPosition(centre);
  _highlight->setVisible(false);
  // A clone, because a shared pointer would follow changes made to the card in place and leave no
  // difference to play. It must exist before the first `updateView`.
  _old = _card->clone();
  updateView();
}

void CardExpInfoView::buildStars() {
  const SpriteFrame lit("#battle_result_star.png"), grey("#battle_result_star_gray.png");
  const float step = lit.size().width - kStarOverlap;
  const int stars = _card->getMaxGrade();
  // Centres the row: 5 stars with a step of 30 start 60 left of the middle and end 60 right of it.
  const float first = size().width / 2 - step * float(stars - 1) / 2;
  for (int star = 0; star < stars; ++star) {
    auto* sprite = add<Sprite>(star < _card->getGrade() ? lit : grey);
    sprite->setPosition({first + step * float(star), size().height / 2 - kStarsBelow});
    _stars.push_back(sprite);
  }
}

void CardExpInfoView::updateView() {
  // The package may hold a newer object for the same id. If it has none, the card at hand is kept.
  if (const auto fresh = package().getCardById(_card->getId())) _card = fresh;
  // Returns before `_old` is touched, so growth that comes during a run is not lost: a later call
  // plays it from where this run ends.
  if (_isPlaying) return;
  const int fromLevel = _old->getLevel(), toLevel = std::max(_card->getLevel(), fromLevel);
  const int64_t fromExp = _old->getExperience(), toExp = _card->getExperience();
  _shownLevel = fromLevel;
  const auto [start, end] = FeedBar::between(fromLevel, fromExp, toLevel, toExp);
  _isPlaying = start != end;
  _bar->setPercent(start, 1);
  _bar->setPercent(start, 2);
  _bar->setFullPercentCallback({this, &CardExpInfoView::onLap});
  // A run with equal ends does nothing, not even finish.
  if (_isPlaying) _bar->startProgressing({this, &CardExpInfoView::onRunEnded}, start, end, 1);
  _old = _card->clone();
}

void CardExpInfoView::onLap() {
  // One level for each full bar: from level 3, the second lap shows 5.
  ++_shownLevel;
  _head->setLvStr(std::to_string(_shownLevel));
  _bar->setPercent(1, 2);
  auto* banner = add<Sprite>("#battle_result_level_up.png");
  banner->setZOrder(kLevelUpZ);
  banner->setPosition(size().center());
  // Lasts 0.8 + 0.4 + 0.8 = 2 seconds and then removes itself; laps that follow faster have their
  // banners overlap.
  banner->run(sequence(moveBy(kRiseSeconds, {0, kLevelUpRise}), delay(kStaySeconds), fadeOut(kFadeSeconds),
                       removeSelf()));
}

void CardExpInfoView::onRunEnded() {
  _bar->stopProgressBar();
  // Taken from the card and not from the lap count, so a card refreshed during the run shows its
  // newest level.
  _head->setLvStr(std::to_string(_card->getLevel()));
  _isPlaying = false;
}

void CardExpInfoView::setHightLighted(bool isOn) { _highlight->setVisible(isOn); }

void CardExpInfoView::setCountString(const std::string& text) { _count->setText(text); }

const std::string& CardExpInfoView::getCountString() const { return _count->text(); }

void CardExpInfoView::onExit() {
  // A run cut short by leaving may not reach `onRunEnded`, and a flag left set would make each
  // later `updateView` return early.
  _isPlaying = false;
  BaseView::onExit();
}

}  // namespace client
