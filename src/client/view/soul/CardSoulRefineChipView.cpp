#include "client/view/soul/CardSoulRefineChipView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/item/Props.h"
#include "client/model/player/Player.h"
#include "client/model/soul/CardSoul.h"
#include "client/model/soul/SoulFigures.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/soul/SoulCaption.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Timelines.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kItemKind = 6;
constexpr int kMaskPriority = -1000;
constexpr int kHelpZ = 1000;
constexpr int kHelpBox = 1054;
constexpr char kTimeline[] = "anim_chipRefine";
constexpr float kGainStep = 40;
constexpr double kGainDelay = 0.3;
constexpr float kCornerInset = 10;

struct HelpBubble {
  int row;
  ArrowDir arrow;
  Vec2 offset;
};
// The second slot, the soul figure, auto-add and refine, in that order. The lower three are moved apart so
// that each stays whole on the screen.
const HelpBubble kHelpBubbles[] = {{1055, ArrowDir::LeftDown, {}},
                                   {1056, ArrowDir::LeftDown, {0, 85}},
                                   {1057, ArrowDir::RightDown, {110, 20}},
                                   {1058, ArrowDir::LeftDown, {-100, 20}}};

}  // namespace

CardSoulRefineChipView::CardSoulRefineChipView(Size size) : CardSoulPage("CardSoulRefineChipView") {
  setSize(size);
  LayoutBinding binding(*this, "CardSoulRefineChipViewCCB");
  binding.outlets("node_addCard{i}", _slots)
      .outlets("node_anim{i}", _effects)
      .outlet("node_anim", _effectLayer)
      .outlet("bn_patchAdd", _patchAdd)
      .outlet("bn_xilian", _refine)
      .outlet("label_preGain", _preGain)
      .outlet("label_preCost", _preCost)
      .outlet("label_cost", _costLabel)
      .outlet("label_gain", _soulLabel)
      .outlet("label_gainCoin", _coinLabel)
      .outlet(LayoutBinding::kTimelinesOutlet, _timelines)
      .on("patchAddCallback", this, &CardSoulRefineChipView::patchAddCallback)
      .on("xilianCallback", this, &CardSoulRefineChipView::xilianCallback)
      .on("addCardCallback", this, &CardSoulRefineChipView::addCardCallback)
      .on("animHideChipsCallback", this, &CardSoulRefineChipView::animHideChipsCallback)
      .on("animFinishCallback", this, &CardSoulRefineChipView::animFinishCallback);
  addChild(Layouts::Instance().load("CardSoulRefineChipView.ccbi", binding.requireEveryOutlet()));
  listen(cardSoul().refined(), &CardSoulRefineChipView::onRefined);
}

void CardSoulRefineChipView::onEnter() {
  CardSoulPage::onEnter();
  _effectLayer->setVisible(false);
  outlineCaption(*_preGain, _tr("will get"));
  outlineCaption(*_preCost, _tr("pre_cost_desc"));
  showChipsInfo();
}

void CardSoulRefineChipView::onExit() {
  _mask.remove();
  CardSoulPage::onExit();
}

void CardSoulRefineChipView::emptySlot(int slot) {
  _slots[slot - 1]->removeAllChildren();
  _shownIds[slot - 1] = 0;
}

// A removal may bring a chip that no slot showed into the first six: drawn again, every chip sent is seen.
void CardSoulRefineChipView::showChipsInfo() {
  for (int slot = 1; slot <= kSlots; ++slot) emptySlot(slot);
  const PropsList chips = cardSoul().getRefinedChips();
  const int shown = std::min<int>(kSlots, std::ssize(chips));
  _refine->setEnabled(shown > 0);
  for (int slot = 1; slot <= shown; ++slot) {
    const Props& chip = *chips[slot - 1];
    Node& place = *_slots[slot - 1];
    const Vec2 centre{place.size().width / 2, place.size().height / 2};
    auto icon = getItemSprite(Reward{kItemKind, chip.getConfigId(), 1});
    icon->setPosition(centre);
    place.addChild(icon);
    const float half = kItemIconSide / 2;
    auto* count = place.add<BitmapLabel>(fmt::format("{}", chip.getSelectedCount()), kCountFont);
    count->setAnchor({1, 0});
    count->setPosition(centre.x + half - kCornerInset / 2, centre.y - half + kCornerInset / 2);
    auto* remove = place.add<Button>(SpriteFrame("#bn_soul_jian0.png"));
    remove->setName(fmt::format("soul_remove_chip{}", slot));
    remove->setPosition(centre.x + half - kCornerInset, centre.y + half - kCornerInset);
    remove->tapped.connect(this, [this, id = chip.getId()](Button&) { remvoveChip(id); });
    _shownIds[slot - 1] = chip.getId();
  }
  computeFigures();
}

void CardSoulRefineChipView::computeFigures() {
  const auto figures = SoulFigures::ofChips(cardSoul().getRefinedChips(), kSlots);
  _cost = figures.cost;
  _soul = figures.soul;
  _coin = figures.coin;
  _costLabel->setText(fmt::format("{}", _cost));
  _soulLabel->setText(fmt::format("{}", _soul));
  _coinLabel->setText(fmt::format("{}", _coin));
}

void CardSoulRefineChipView::remvoveChip(int chipId) {
  PropsList chips = cardSoul().getRefinedChips();
  const auto found =
      std::ranges::find_if(chips, [chipId](const PropsPtr& chip) { return chip->getId() == chipId; });
  if (found == chips.end()) return;
  const bool hidesOne = std::ssize(chips) > kSlots;
  (*found)->setSelectedCount(0);
  chips.erase(found);
  cardSoul().setRefinedChips(chips);
  if (hidesOne) return showChipsInfo();
  const auto slot = std::ranges::find(_shownIds, chipId);
  if (slot != _shownIds.end()) emptySlot(static_cast<int>(slot - _shownIds.begin()) + 1);
  _refine->setEnabled(!chips.empty());
  computeFigures();
}

void CardSoulRefineChipView::addCardCallback() {
  if (auto* host = getDelegate()) host->disPlayChipListForRefine();
}

void CardSoulRefineChipView::patchAddCallback() {
  PropsList candidates = CardSoul::getChipsForRefinedList();
  if (candidates.empty()) return prompts().toast(_tr(Strings::SOUL_NO_CHIPS_FOR_REFINED));
  cardSoul().setRefinedChips(SoulFigures::autoAddChips(std::move(candidates), kSlots));
  showChipsInfo();
}

void CardSoulRefineChipView::xilianCallback() {
  if (cardSoul().getRefinedChips().empty()) return prompts().toast(_tr(Strings::SOUL_PLS_SELECT_CHIPS));
  computeFigures();
  if (player().getCoin() < _cost) return prompts().toast(_tr("not enough coin"));
  prompts().ask({.text = _tr(Strings::SOUL_BE_SURE_TO_REFINE_CHIP),
                 .onConfirm = {this, [] { cardSoul().refineChips(); }}});
}

// A melt of cards answered late, after the player moved here, burns nothing on this page and leaves the chips
// chosen since.
void CardSoulRefineChipView::onRefined(const proto::ReqJianghunResult& reply) {
  if (reply.result() != proto::ReqJianghunResult::Success || !cardSoul().lastWasChips()) return;
  _sentCount = cardSoul().lastCount();
  playRefineAnim();
}

void CardSoulRefineChipView::playRefineAnim() {
  _mask.remove();
  _mask = Mask::show({.opacity = 0, .priority = kMaskPriority});
  _effectLayer->setVisible(true);
  for (int slot = 1; slot <= kSlots; ++slot) _effects[slot - 1]->setVisible(slot <= _sentCount);
  _timelines->play(kTimeline);
}

void CardSoulRefineChipView::animHideChipsCallback() {
  for (int slot = 1; slot <= kSlots; ++slot) emptySlot(slot);
}

void CardSoulRefineChipView::animFinishCallback() {
  _effectLayer->setVisible(false);
  animHideChipsCallback();
  _cost = _soul = _coin = 0;
  for (auto* label : {_costLabel, _soulLabel, _coinLabel}) label->setText("0");
  _refine->setEnabled(false);
  cardSoul().resetChipRefineData();
  const GainedItems& gains = cardSoul().lastGains();
  for (size_t index = 0; index < gains.size(); ++index) {
    const float step = static_cast<float>(index + 1);
    prompts().floatGain(gains[index], -kGainStep * step, kGainDelay * (step - 1));
  }
  _mask.remove();
}

void CardSoulRefineChipView::onHelpHandler() {
  auto* help = runningScene().addChild(make<HelpView>(), kHelpZ);
  help->addHelpBox(kHelpBox);
  const Node* targets[] = {_slots[1], _soulLabel, _patchAdd, _refine};
  for (size_t index = 0; index < std::size(targets); ++index)
    help->addHelpItem(kHelpBubbles[index].row, targets[index], kHelpBubbles[index].offset,
                      kHelpBubbles[index].arrow);
}

}  // namespace client
