/*
 * Supplies the chip side of the shared melting page: which stacks fill the slots, what they yield,
 * and what is sent. The refined list lives in `cardSoul()`, so drawing, removal, auto-add and the
 * figures read it afresh and the page keeps no list of its own. After a confirmed melt the base
 * class plays the timeline named in `kChips`. Its layout callbacks then come back here, one to
 * empty the slots and one to clear the choice and close the melt.
 */
#include "client/view/soul/CardSoulRefineChipView.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/common/Strings.h"
#include "client/model/Prompts.h"
#include "client/model/item/Props.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/card/ItemSprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kItemKind = 6;
constexpr float kCornerInset = 10;

// The lower three help bubbles are moved apart so that each stays whole on the screen.
const CardSoulRefineChipView::Kind kChips = {.meltsChips = true,
                                             .soulOutlet = "label_gain",
                                             .timeline = "anim_chipRefine",
                                             .noneChosen = Strings::SOUL_PLS_SELECT_CHIPS,
                                             .question = Strings::SOUL_BE_SURE_TO_REFINE_CHIP,
                                             .helpBox = 1054,
                                             .helpBubbles = {{{1055, ArrowDir::LeftDown, {}},
                                                              {1056, ArrowDir::LeftDown, {0, 85}},
                                                              {1057, ArrowDir::RightDown, {110, 20}},
                                                              {1058, ArrowDir::LeftDown, {-100, 20}}}}};

}  // namespace

CardSoulRefineChipView::CardSoulRefineChipView(Size size)
    : CardSoulRefinePage("CardSoulRefineChipView", size, kChips) {
  LayoutBinding binding(*this, "CardSoulRefineChipViewCCB");
  // Both handlers must be on the binding before `loadLayout`, which passes it to the layout
  // loader.
  binding.on("animHideChipsCallback", this, &CardSoulRefineChipView::animHideChipsCallback)
      .on("animFinishCallback", this, &CardSoulRefineChipView::animFinishCallback);
  loadLayout(binding, "CardSoulRefineChipView.ccbi");
}

int CardSoulRefineChipView::refinedCount() const {
  return static_cast<int>(cardSoul().getRefinedChips().size());
}

SoulFigures CardSoulRefineChipView::figures() const {
  return SoulFigures::ofChips(cardSoul().getRefinedChips(), kSlots);
}

int CardSoulRefineChipView::drawSlot(Node& place, int slot) {
  // Slots count from 1 and the list from 0. `showSlots` asks for no slot beyond the list's size,
  // so the index is in range.
  const Props& chip = *cardSoul().getRefinedChips()[slot - 1];
  const Vec2 centre{place.size().width / 2, place.size().height / 2};
  auto icon = getItemSprite(Reward{kItemKind, chip.getConfigId(), 1});
  icon->setPosition(centre);
  place.addChild(icon);
  const float half = kItemIconSide / 2;
  // Anchored by its lower right corner and set 5 units (half of `kCornerInset`) inside that corner
  // of the icon, so longer numbers grow leftwards.
  auto* count = place.add<BitmapLabel>(fmt::format("{}", chip.getSelectedCount()), kCountFont);
  count->setAnchor({1, 0});
  count->setPosition(centre.x + half - kCornerInset / 2, centre.y - half + kCornerInset / 2);
  // The tap carries the chip's id, not its slot. After slot 2 of four is removed, the chip drawn
  // in slot 3 stands at list index 1, so a slot number would pick the wrong one.
  addRemoveButton(place, fmt::format("soul_remove_chip{}", slot),
                  {centre.x + half - kCornerInset, centre.y + half - kCornerInset})
      .tapped.connect(this, [this, id = chip.getId()](Button&) { remvoveChip(id); });
  return chip.getId();
}

void CardSoulRefineChipView::remvoveChip(int chipId) {
  // A copy of the list is edited and stored back before `removed` runs, because that call works
  // out the figures from the stored list. The chip itself is shared through its pointer, so its
  // selected count is cleared as well. An id no longer in the list changes nothing.
  PropsList chips = cardSoul().getRefinedChips();
  const auto found =
      std::ranges::find_if(chips, [chipId](const PropsPtr& chip) { return chip->getId() == chipId; });
  if (found == chips.end()) return;
  const int before = static_cast<int>(chips.size());
  (*found)->setSelectedCount(0);
  chips.erase(found);
  cardSoul().setRefinedChips(chips);
  removed(chipId, before);
}

void CardSoulRefineChipView::addCardCallback() {
  if (auto* host = getDelegate()) host->disPlayChipListForRefine();
}

void CardSoulRefineChipView::patchAddCallback() {
  PropsList candidates = CardSoul::getChipsForRefinedList();
  // With no candidates the present choice stays as it is; otherwise the automatic pick replaces
  // it.
  if (candidates.empty()) return prompts().toast(_tr(Strings::SOUL_NO_CHIPS_FOR_REFINED));
  cardSoul().setRefinedChips(SoulFigures::autoAddChips(std::move(candidates), kSlots));
  showSlots();
}

void CardSoulRefineChipView::sendRefine() { cardSoul().refineChips(); }

// The timeline burns every chip at once.
void CardSoulRefineChipView::animHideChipsCallback() {
  for (int slot = 1; slot <= kSlots; ++slot) emptySlot(slot);
}

// A melt leaves no chip chosen.
void CardSoulRefineChipView::animFinishCallback() {
  cardSoul().resetChipRefineData();
  endMelt();
}

}  // namespace client
