/*
 * Draws one row of chips and passes taps on to the picker, keeping no counts of its own. The
 * picker sets the count on the chip and then calls updateCountInfo, which reads it back. Rows are
 * reused while scrolling, so drawing has to replace whatever the row showed before.
 */
#include "client/view/soul/CardSoulChipListItem.h"

#include <fmt/format.h>

#include "client/model/item/Props.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/soul/CardSoulChipListView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kItemKind = 6;
constexpr float kNameFont = 22, kNameGap = 5, kOutline = 2;
// A long name shrinks to its slot, leaving a gap to its neighbours and to the screen's edges.
constexpr float kNameWidth = 110;

}  // namespace

CardSoulChipListItem::CardSoulChipListItem() : BaseView("CardSoulChipListItem") {
  LayoutBinding binding(*this, "CardSoulChipListItemCCB");
  binding.outlets("node_chip{i}", _slots)
      .outlets("node_head{i}", _heads)
      .outlets("label_leftNum{i}", _leftNums)
      .outlets("label_selectedCount{i}", _selectedCounts)
      .outlets("sprite_selecte{i}", _selectedMarks);
  // Slots count from 1, as in the layout's names, while the arrays count from 0; hence slot - 1
  // throughout.
  for (int slot = 1; slot <= kSlots; ++slot)
    binding.on(fmt::format("iconTouchCallback{}", slot), this, [this, slot] { handleSelecte(slot); });
  auto layout = Layouts::Instance().load("CardSoulChipListItem.ccbi", binding.requireEveryOutlet());
  setSize(layout->size());
  addChild(layout);
}

void CardSoulChipListItem::setChips(PropsList chips) {
  _chips = std::move(chips);
  // A row already on stage gets no new entry, so it is redrawn here; any other waits for its
  // onEnter.
  if (isOnStage()) onEnter();
}

void CardSoulChipListItem::onEnter() {
  BaseView::onEnter();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const bool filled = slot <= std::ssize(_chips);
    _slots[slot - 1]->setVisible(filled);
    // Without this a reused row would pile new icons and names on the old ones.
    _heads[slot - 1]->removeAllChildren();
    if (!filled) continue;
    const Props& chip = *_chips[slot - 1];
    Node& head = *_heads[slot - 1];
    head.addChild(getItemSprite(Reward{kItemKind, chip.getConfigId(), 1}));
    auto* name = head.add<Label>(chip.getName(), kNameFont, colors::kWhite);
    name->setOutline(colors::kBlack, kOutline);
    name->setMaxWidth(kNameWidth);
    name->setAnchor({0.5f, 1});
    name->setPosition(0, -kItemIconSide / 2 - kNameGap);
    updateCountInfo(slot);
  }
}

void CardSoulChipListItem::handleSelecte(int slot) {
  // An unfilled slot ignores taps: in a row of two chips, slots 3 to 5 do nothing.
  if (slot > std::ssize(_chips)) return;
  if (auto* picker = getDelegate())
    picker->selectChip(_chips[slot - 1], base::Weak<CardSoulChipListItem>(this), slot);
}

void CardSoulChipListItem::updateCountInfo(int slot) {
  if (slot > std::ssize(_chips)) return;
  const Props& chip = *_chips[slot - 1];
  const int selected = chip.getSelectedCount();
  _selectedMarks[slot - 1]->setVisible(selected > 0);
  _selectedCounts[slot - 1]->setVisible(selected > 0);
  _selectedCounts[slot - 1]->setText(fmt::format("{}", selected));
  // Of 10 pieces with 4 chosen, this shows 6 and the selected label 4.
  _leftNums[slot - 1]->setText(fmt::format("{}", chip.getCount() - selected));
}

}  // namespace client
