/*
 * Shows the model's rebirth selection and redraws whenever that may have changed: on entry, and
 * when a reply comes back Ok. updateView takes the card and gives showNode a state; showNode fills
 * the panel and leaves the stars to showGradeStar. The page never changes the selection itself:
 * choosing goes to the host, and the preview popup gets the card with a weak reference to the
 * page.
 */
#include "client/view/soul/CardRebornView.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/item/Card.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/soul/CardRebornPop.h"
#include "config/card.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPagePriority = 1;
constexpr int kHelpZ = 1000;
constexpr int kHelpBox = 1059;
constexpr float kLevelGap = 30, kLevelValueGap = 40, kStarGap = 6, kImproveGap = 30;
// The improvement figure is blue up to this grade and purple above it: grade 3 is blue, grade 4
// purple.
constexpr int kBlueUpTo = 3;
constexpr char kBlueFont[] = "img/client/widget/words/change_number/change_number_blue.fnt";
constexpr char kPurpleFont[] = "img/client/widget/words/change_number/change_number_purple.fnt";
// The tallest the card's picture stands between the tab strip and its name.
constexpr float kPictureHeight = 380;

}  // namespace

CardRebornView::CardRebornView(Size size) : CardSoulPage("CardRebornView") {
  setSize(size);
  LayoutBinding binding(*this, "CardRebornViewCCB");
  binding.outlet("node_select", _select)
      .outlet("node_touchRect", _touchRect)
      .outlet("node_info", _info)
      .outlet("node_card", _cardPlace)
      .outlet("sprite_lv", _lv)
      .outlets("sprite_star{i}", _stars)
      .outlet("label_name", _name)
      .outlet("label_level", _level)
      .outlet("label_subRare", _subRare)
      .on("previewCallback", this, &CardRebornView::previewCallback);
  // The node members stay null until this load fills them, and the other methods use them
  // unchecked, so every outlet is required here.
  addChild(Layouts::Instance().load("CardRebornView.ccbi", binding.requireEveryOutlet()));
  listen(cardSoul().reborn(), &CardRebornView::onReborn);
  // The page claims every touch that reaches it; one that begins on the card's place opens the picker.
  listenToTouches(*this, {.priority = kPagePriority, .began = [this](const Touch& touch) {
                            if (_touchRect->containsWorldPoint(touch.location)) selectCallback();
                            return true;
                          }});
}

void CardRebornView::onEnter() {
  CardSoulPage::onEnter();
  updateView();
}

void CardRebornView::updateView() {
  const CardList chosen = cardSoul().getRebornCards();
  // Only the first card of the selection is shown; an empty one leaves _card null and picks state
  // 1.
  _card = chosen.empty() ? nullptr : chosen.front();
  showNode(_card ? 2 : 1);
}

// The popup may have been closed while the reply was out: the card it took must not stay on show.
void CardRebornView::onReborn(const proto::SmeltCardResult& reply) {
  if (reply.state() == proto::CardResult::Ok) updateView();
}

void CardRebornView::showNode(int state) {
  _select->setVisible(state == 1);
  _info->setVisible(state == 2);
  // Cleared before the early return, so the empty state keeps no picture of the last card.
  _cardPlace->removeAllChildren();
  if (state != 2 || !_card) return;
  const auto& unit = AllConfig::unit().at(_card->getConfigId());
  if (const Res picture = _res(unit.unit_pic())) {
    const float height = picture.node->size().height;
    // Only shrinks: a picture 760 high gets scale 0.5, one 300 high keeps its size.
    if (height > kPictureHeight) picture.node->setScale(kPictureHeight / height);
    picture.node->setAnchor({0.5f, 0});
    picture.showIn(*_cardPlace);
  }
  _name->setText(_card->getName());
  // Right edge of the name, measured after setText because the width follows the text. With x 100,
  // width 200 and anchor 0.5 it is 200, so the level mark goes to 230 and the value to 270.
  const float nameEnd = _name->position().x + _name->size().width * (1 - _name->anchor().x);
  _lv->setPosition(nameEnd + kLevelGap, _lv->position().y);
  _level->setPosition(_lv->position().x + kLevelValueGap, _level->position().y);
  _level->setText(fmt::format("{}", _card->getLevel()));
  showGradeStar(_card->getGrade(), _card->getMaxGrade());
}

// _stars holds two sets at the same places: the first kStars entries mark the grades that can be
// reached, the rest those reached. Grade 3 of 5 shows entries 0 to 4 and, over them, 5 to 7.
void CardRebornView::showGradeStar(int grade, int maxGrade) {
  for (auto* star : _stars) star->setVisible(false);
  // The first star is put back at its own position, so repeated calls do not drift.
  const Vec2 start = _stars[0]->position();
  const float step = _stars[0]->size().width + kStarGap;
  float x = start.x;
  for (int i = 1; i <= std::min(maxGrade, kStars); ++i) {
    _stars[i - 1]->setVisible(true);
    _stars[i - 1]->setPosition(x, start.y);
    if (i <= grade) {
      _stars[kStars + i - 1]->setVisible(true);
      _stars[kStars + i - 1]->setPosition(x, start.y);
    }
    // No step after the last star: with maxGrade 3, x ends on the third, and the improvement
    // figure is placed from there.
    if (i < maxGrade) x += step;
  }
  const int improve = AllConfig::unit().at(_card->getConfigId()).card_improve();
  _subRare->setVisible(improve > 0);
  if (improve > 0) {
    _subRare->setText(fmt::format("+{}", improve));
    _subRare->setFont(grade <= kBlueUpTo ? kBlueFont : kPurpleFont);
    _subRare->setPosition(x + kImproveGap, start.y);
  }
}

void CardRebornView::selectCallback() {
  if (auto* host = getDelegate()) host->disPlayCardListForReborn();
}

// The popup keeps the popups' own priority: at the page's priority less two, the page's buttons and the
// screen's tabs beneath it would still answer, and a second popup could open over the first.
void CardRebornView::previewCallback() {
  ModalPopup::open<CardRebornPop>(_card, base::Weak<CardRebornView>(this));
}

void CardRebornView::onHelpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpBox, {}, true);
}

}  // namespace client
