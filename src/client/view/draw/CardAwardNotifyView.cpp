/*
 * Fills a row of two halves from a layout whose widgets are bound by name in the constructor.
 * initData stores both ids first, because the name and time setters ask isEmptyRow, which reads
 * the left id, whether to write one half or both. A general that the tables know swaps the half's
 * placeholder for a real head, while a missing right entry clears that half together with its
 * pointers.
 */
#include "client/view/draw/CardAwardNotifyView.h"

#include "client/config/AllConfig.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/card/OrbitCard.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

// With the screen's buttons, so that the pool previews opened over the hall keep it from taps.
constexpr int kHeadClickPriority = -200;
constexpr int kHeadZ = 12;
constexpr float kHeadDrop = 10;
constexpr float kHeadScale = 0.6f;
// Must not exceed the five slots of Half's star arrays, which are indexed up to it.
constexpr size_t kMostStars = 5;

}  // namespace

CardAwardNotifyView::CardAwardNotifyView() : BaseView("CardAwardNotifyView") {
  LayoutBinding binding(*this);
  binding.outlet("leftMainLayer", _left.mainLayer)
      .outlet("rightMainLayer", _right.mainLayer)
      .outlet("leftHeadIcon", _left.headIcon)
      .outlet("rightHeadIcon", _right.headIcon)
      .outlet("leftPlayerName", _left.playerName)
      .outlet("rightPlayerName", _right.playerName)
      .outlet("leftTime", _left.time)
      .outlet("rightTime", _right.time)
      .outlets("leftStarBg{i}", _left.starBgs)
      .outlets("rightStarBg{i}", _right.starBgs)
      .outlets("leftStar{i}", _left.stars)
      .outlets("rightStar{i}", _right.stars)
      .on("leftHeadClickCallBack", [this] { onHeadClicked(_configId1); })
      .on("rightHeadClickCallBack", [this] { onHeadClicked(_configId2); });
  auto layout = Layouts::Instance().load("CardAwardNotifyView.ccbi", binding.requireEveryOutlet());
  setSize(layout->size());
  addChild(layout);
}

void CardAwardNotifyView::initData(const Entry& left, const std::optional<Entry>& right) {
  _configId1 = left.configId;
  _configId2 = right ? std::optional(right->configId) : std::nullopt;
  if (left.configId != 0) setStarAndAvatarWithConfigId(Side::LEFT, left.configId);
  setPlayerName(Side::LEFT, left.name);
  setTime(Side::LEFT, left.time);
  if (!right) {
    _right.mainLayer->removeAllChildren();
    // The children are gone, so the pointers to them are reset, all but the layer's own. The
    // return then keeps the right half's setters off the cleared labels.
    _right = {.mainLayer = _right.mainLayer};
    return;
  }
  if (right->configId != 0) setStarAndAvatarWithConfigId(Side::RIGHT, right->configId);
  setPlayerName(Side::RIGHT, right->name);
  setTime(Side::RIGHT, right->time);
  if (isEmptyRow()) showNoDraw();
}

// The notice row holds no draw: no empty head slot and no stars that would stand for a general.
void CardAwardNotifyView::showNoDraw() {
  for (Half* shown : {&_left, &_right}) {
    if (shown->headIcon) shown->headIcon->setVisible(false);
    for (auto* star : shown->stars) star->setVisible(false);
  }
}

// A general that the tables do not know keeps the placeholder, and shows no stars.
void CardAwardNotifyView::setStarAndAvatarWithConfigId(Side side, int configId) {
  Half& shown = half(side);
  const auto* unit = AllConfig::unit().find(configId);
  if (!unit || !shown.headIcon) {
    for (auto* star : shown.stars) star->setVisible(false);
    return;
  }
  // Ranks count from 0: rank 2 with a highest rank of 4 gives grade 3 and top 5, so five
  // backgrounds show and the stars at index 3 and 4 are hidden. The cap keeps both loops inside
  // the arrays.
  const size_t top = std::min<size_t>(unit->card_max_rank() + 1, kMostStars);
  const size_t grade = std::min<size_t>(unit->card_rank() + 1, kMostStars);
  for (size_t star = 0; star < top; ++star) shown.starBgs[star]->setVisible(true);
  for (size_t star = grade; star < kMostStars; ++star) shown.stars[star]->setVisible(false);

  auto head = make<CardHeadView>();
  head->setCardByConfigId(configId);
  head->setLvVisible(false);
  head->enableClick(true);
  head->setHeadClickPriority(kHeadClickPriority);
  head->setScale(kHeadScale);
  head->setPosition(shown.headIcon->position() - Vec2{0, kHeadDrop});
  // The parent must be read before the placeholder leaves it. The pointer is then cleared, so
  // showNoDraw has no placeholder to hide, and a later call for this half stops at the check above
  // and hides its stars.
  Node* parent = shown.headIcon->parent();
  shown.headIcon->removeFromParent();
  shown.headIcon = nullptr;
  parent->addChild(head, kHeadZ);
}

void CardAwardNotifyView::setPlayerName(Side side, const std::string& name) {
  // In the empty row a call for either side writes both halves, so the later text stays. The right
  // label is null once that half has been cleared.
  if (isEmptyRow()) {
    _left.playerName->setText(name);
    if (_right.playerName) _right.playerName->setText(name);
    return;
  }
  half(side).playerName->setText(name + _tr("reward_font"));
}

void CardAwardNotifyView::setTime(Side side, const std::string& text) {
  if (isEmptyRow()) {
    _left.time->setText("");
    if (_right.time) _right.time->setText("");
    return;
  }
  half(side).time->setText(text);
}

// The sound comes before the checks, so a tap that opens nothing is still heard. The id is absent
// when the row was given no right entry.
void CardAwardNotifyView::onHeadClicked(std::optional<int> configId) {
  _playSnd(SFX_CLICK);
  if (isEmptyRow() || !configId || !AllConfig::unit().find(*configId)) return;
  make<OrbitCard>(*configId)->show();
}

}  // namespace client
