/*
 * Adds up the strengthening costs of a card's worn pieces, slot by slot.
 */
#include "client/model/line_up/EquipmentLevelUp.h"

#include "client/model/enhance/EquipmentRules.h"

namespace client::equipment_level_up {

Plan planFor(const Card& card, int64_t coins) {
  Plan plan;
  for (const EquipmentType slot : {EquipmentTypeWeapon, EquipmentTypeAccessory, EquipmentTypeArmor}) {
    const EquipmentPtr& piece = card.getEquipment(slot);
    if (!piece) continue;
    // With 1000 coins and 600 planned for the weapon, the accessory is offered 400.
    const StrengthenPlan levels = getEquipLvUpEnabledAndCost(piece.get(), true, coins - plan.total);
    if (!levels.enabled) continue;
    plan.total += levels.cost;
    plan.count += 1;
  }
  return plan;
}

}  // namespace client::equipment_level_up
