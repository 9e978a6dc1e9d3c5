/*
 * Keeps a list of property changes on a card and draws icons for the first of them, in the order
 * in which they were added. Adding or removing a change rebuilds all the children from the list,
 * then redrawn tells listeners that the layout may have shifted.
 */
#include "client/view/battle/effect/BattleCardEnhanceView.h"

#include "client/manager/ResManager.h"
#include "client/model/item/CardPropertyDef.h"
#include "client/view/battle/effect/Pictures.h"

namespace client {
namespace {

using Change = BattleCardEnhanceView::Change;

constexpr int kSlots = 3;
constexpr int kUp = 1;
constexpr int kDown = -1;
constexpr Change kAttackUp{k_property_atk_per, kUp};
// This one shows as an animation, which takes no slot.
constexpr Change kHealingDown{k_property_becure_per, kDown};
constexpr int kHealingDownAnimation = 5020123;

struct Icons {
  int property, up, down;
};
constexpr Icons kIcons[] = {{k_property_atk_per, 3031001, 3032001},
                            {k_property_block, 3031002, 3032002},
                            {k_property_evade, 3031003, 3032003},
                            {kCriticalDamageIncAddPercent, 3031004, 3032004},
                            {k_property_hit, 3031005, 3032005}};

// 0 for a change without an icon.
int pickSpt(Change change) {
  const auto icons = std::ranges::find(kIcons, change.propertyId, &Icons::property);
  if (icons == std::end(kIcons)) return 0;
  return change.type == kUp ? icons->up : change.type == kDown ? icons->down : 0;
}

}  // namespace

void BattleCardEnhanceView::addChange(Change change) {
  _property.push_back(change);
  resetViews();
}

void BattleCardEnhanceView::removeChange(Change change) {
  // Equal entries go together, and nothing is redrawn when none matched.
  if (std::erase(_property, change) > 0) resetViews();
}

void BattleCardEnhanceView::resetViews() {
  // Starting afresh lets later icons move up into a freed slot, and a fourth change appear once
  // there is room.
  removeAllChildren();
  _count = 0;
  _attackSlot.reset();
  for (const Change change : _property) {
    if (change == kHealingDown) _res(kHealingDownAnimation).showIn(*this);
    const int icon = pickSpt(change);
    if (icon == 0) continue;
    addPicture(*this, icon, slotPoint(_count))->setTag(icon);
    // Stored before the count rises. With block first and attack second the slot is 1, which
    // slotPoint puts at (43, 0).
    if (change == kAttackUp) _attackSlot = _count;
    if (++_count == kSlots) break;
  }
  // Sent last, so that listeners read the new count and attack slot.
  redrawn.emit();
}

}  // namespace client
