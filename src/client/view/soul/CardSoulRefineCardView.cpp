#include "client/view/soul/CardSoulRefineCardView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "client/model/soul/CardSoul.h"
#include "client/model/soul/SoulFigures.h"
#include "client/view/component/card/MiddleCardHeadView.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/soul/SoulCaption.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timelines.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStoveFire = 5020207;
constexpr float kFaceWidth = 135;
constexpr int kMaskPriority = -1000;
constexpr int kHelpZ = 1000;
constexpr int kHelpBox = 1049;
constexpr char kTimeline[] = "anim_cardRefine";
// Each gain rises from further down, a moment after the one before.
constexpr float kGainStep = 40;
constexpr double kGainDelay = 0.3;

struct HelpBubble {
  int row;
  ArrowDir arrow;
  Vec2 offset;
};
// The second slot, the soul figure, auto-add and refine, in that order. The lower three are moved apart so
// that each stays whole on the screen.
const HelpBubble kHelpBubbles[] = {{1050, ArrowDir::LeftLeftDown, {}},
                                   {1051, ArrowDir::LeftDown, {0, 85}},
                                   {1052, ArrowDir::RightDown, {110, 20}},
                                   {1053, ArrowDir::LeftDown, {-100, 20}}};

}  // namespace

CardSoulRefineCardView::CardSoulRefineCardView(Size size) : CardSoulPage("CardSoulRefineCardView") {
  setSize(size);
  LayoutBinding binding(*this, "CardSoulRefineCardViewCCB");
  binding.outlets("node_addCard{i}", _slots)
      .outlets("node_anim{i}", _effects)
      .outlet("node_anim", _effectLayer)
      .outlet("sprite_stove", _stove)
      .outlet("bn_patchAdd", _patchAdd)
      .outlet("bn_xilian", _refine)
      .outlet("label_preGain", _preGain)
      .outlet("label_preCost", _preCost)
      .outlet("label_cost", _costLabel)
      .outlet("label_gainSoul", _soulLabel)
      .outlet("label_gainCoin", _coinLabel)
      .outlet(LayoutBinding::kTimelinesOutlet, _timelines)
      .on("patchAddCallback", this, &CardSoulRefineCardView::patchAddCallback)
      .on("xilianCallback", this, &CardSoulRefineCardView::xilianCallback)
      .on("addCardCallback", this, &CardSoulRefineCardView::addCardCallback)
      .on("animFinishCallback", this, &CardSoulRefineCardView::animFinishCallback)
      .on("allAnimEnd", this, &CardSoulRefineCardView::allAnimEnd);
  addChild(Layouts::Instance().load("CardSoulRefineCardView.ccbi", binding.requireEveryOutlet()));
  listen(cardSoul().refined(), &CardSoulRefineCardView::onRefined);
}

void CardSoulRefineCardView::onEnter() {
  CardSoulPage::onEnter();
  _effectLayer->setVisible(false);
  initOutLineLabel();
  _stove->removeAllChildren();
  _res(kStoveFire).loopIn(*_stove, {_stove->size().width / 2, _stove->size().height * 0.45f}, 1);
  showCardsInfo();
}

void CardSoulRefineCardView::onExit() {
  removeMaskLayer();
  CardSoulPage::onExit();
}

void CardSoulRefineCardView::initOutLineLabel() {
  outlineCaption(*_preGain, _tr("will get"));
  outlineCaption(*_preCost, _tr("pre_cost_desc"));
}

void CardSoulRefineCardView::emptySlot(int slot) {
  _slots[slot - 1]->removeAllChildren();
  _shownIds[slot - 1] = 0;
}

// A removal may bring a card that no slot showed into the first five: drawn again, every card sent is seen.
void CardSoulRefineCardView::showCardsInfo() {
  for (int slot = 1; slot <= kSlots; ++slot) emptySlot(slot);
  const CardList cards = cardSoul().getRefinedCards();
  const int shown = std::min<int>(kSlots, std::ssize(cards));
  _refine->setEnabled(shown > 0);
  for (int slot = 1; slot <= shown; ++slot) {
    const Card& card = *cards[slot - 1];
    Node& place = *_slots[slot - 1];
    auto* face = place.add<MiddleCardHeadView>();
    face->setCard(card);
    face->drawAvatarBg(card.getMaxGrade());
    const float scale = kFaceWidth / std::max(1.0f, face->getContentSize().width);
    // The face is drawn about its origin.
    face->setScale(scale);
    face->setPosition(place.size().width / 2, place.size().height / 2);
    const Size shownSize{face->getContentSize().width * scale, face->getContentSize().height * scale};
    auto* remove = place.add<Button>(SpriteFrame("#bn_soul_jian0.png"));
    remove->setName(fmt::format("soul_remove_card{}", slot));
    remove->setPosition((place.size().width + shownSize.width) / 2 - 8,
                        (place.size().height + shownSize.height) / 2 - 8);
    remove->tapped.connect(this, [this, id = card.getId(), slot](Button&) { remvoveCard(id, slot); });
    _shownIds[slot - 1] = card.getId();
  }
  computeFigures();
}

void CardSoulRefineCardView::computeFigures() {
  const CardList cards = cardSoul().getRefinedCards();
  const auto figures = SoulFigures::ofCards(cards, kSlots);
  _cost = figures.cost;
  _soul = figures.soul;
  _coin = figures.coin;
  _costLabel->setText(fmt::format("{}", _cost));
  _soulLabel->setText(fmt::format("{}", _soul));
  _coinLabel->setText(fmt::format("{}", _coin));
}

void CardSoulRefineCardView::remvoveCard(int cardId, int) {
  CardList cards = cardSoul().getRefinedCards();
  const auto found =
      std::ranges::find_if(cards, [cardId](const CardPtr& card) { return card->getId() == cardId; });
  if (found == cards.end()) return;
  const bool hidesOne = std::ssize(cards) > kSlots;
  (*found)->isSelected = false;
  cards.erase(found);
  cardSoul().setRefinedCards(cards);
  if (hidesOne) return showCardsInfo();
  const auto slot = std::ranges::find(_shownIds, cardId);
  if (slot != _shownIds.end()) emptySlot(static_cast<int>(slot - _shownIds.begin()) + 1);
  _refine->setEnabled(!cards.empty());
  computeFigures();
}

void CardSoulRefineCardView::addCardCallback() {
  if (auto* host = getDelegate()) host->disPlayCardListForRefine();
}

void CardSoulRefineCardView::patchAddCallback() {
  CardList candidates = CardSoul::getCardsForRefinedList();
  if (candidates.empty()) return prompts().toast(_tr(Strings::SOUL_NO_CARDS_FOR_REFINED));
  cardSoul().setRefinedCards(SoulFigures::autoAddCards(std::move(candidates), kSlots));
  showCardsInfo();
}

void CardSoulRefineCardView::xilianCallback() {
  const CardList cards = cardSoul().getRefinedCards();
  if (cards.empty()) return prompts().toast(_tr("please select card"));
  computeFigures();
  if (player().getCoin() < _cost) return prompts().toast(_tr("not enough coin"));
  prompts().ask(
      {.text = _tr(Strings::SOUL_BE_SURE_TO_REFINE_CARD), .onConfirm = {this, [this] { sendRefine(); }}});
}

void CardSoulRefineCardView::sendRefine() { cardSoul().refineCards(); }

// A melt of chips answered late, after the player moved here, burns nothing on this page.
void CardSoulRefineCardView::onRefined(const proto::ReqJianghunResult& reply) {
  if (reply.result() != proto::ReqJianghunResult::Success || cardSoul().lastWasChips()) return;
  _sentCount = cardSoul().lastCount();
  playRefineAnim();
}

void CardSoulRefineCardView::playRefineAnim() {
  addMaskLayer();
  _effectLayer->setVisible(true);
  for (int slot = 1; slot <= kSlots; ++slot) _effects[slot - 1]->setVisible(slot <= _sentCount);
  _cursor = 1;
  _timelines->play(kTimeline);
}

void CardSoulRefineCardView::animFinishCallback() {
  if (_cursor > kSlots) return;
  emptySlot(_cursor);
  ++_cursor;
}

void CardSoulRefineCardView::allAnimEnd() {
  _effectLayer->setVisible(false);
  for (int slot = 1; slot <= kSlots; ++slot) emptySlot(slot);
  _cost = _soul = _coin = 0;
  for (auto* label : {_costLabel, _soulLabel, _coinLabel}) label->setText("0");
  _refine->setEnabled(false);
  const GainedItems& gains = cardSoul().lastGains();
  for (size_t index = 0; index < gains.size(); ++index) {
    const float step = static_cast<float>(index + 1);
    prompts().floatGain(gains[index], -kGainStep * step, kGainDelay * (step - 1));
  }
  removeMaskLayer();
}

void CardSoulRefineCardView::addMaskLayer() {
  _mask.remove();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
}

void CardSoulRefineCardView::removeMaskLayer() { _mask.remove(); }

void CardSoulRefineCardView::onHelpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpBox);
  const Node* targets[] = {_slots[1], _soulLabel, _patchAdd, _refine};
  for (size_t index = 0; index < std::size(targets); ++index)
    help->addHelpItem(kHelpBubbles[index].row, targets[index], kHelpBubbles[index].offset,
                      kHelpBubbles[index].arrow);
}

}  // namespace client
