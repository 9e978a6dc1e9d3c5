/*
 * Works out from the config tables, the player's level and coins, and the bag what may be done
 * with a piece of equipment and at what price. The functions keep no state, so an answer holds
 * only until the player, the bag or the piece changes. A strengthening plan is built on the cost
 * table, and the level-up hint of a slot is that plan for a single level. The smithy gates look at
 * the player's level alone.
 */
#include "client/model/enhance/EquipmentRules.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/equipment.pb.h"
#include "config/player.pb.h"

namespace client {

int64_t getEquipLevelCost(int equipmentType, int level) {
  const auto* row = AllConfig::equipmentimprovecost().find(level);
  if (row && equipmentType == EquipmentTypeWeapon) return row->weapon_cost();
  if (row && equipmentType == EquipmentTypeArmor) return row->armor_cost();
  if (row && equipmentType == EquipmentTypeAccessory) return row->decoration_cost();
  return -1;
}

// With costs of 100, 120 and 150 from levels 5, 6 and 7, 250 coins and a player well above them,
// accumulating from level 5 gives cost 220 and target 7: the third step would need 370.
StrengthenPlan getEquipLvUpEnabledAndCost(const Equipment* piece, bool accumulate,
                                          std::optional<int64_t> coins) {
  if (!piece) return {};
  const int64_t budget = coins ? *coins : player().getCoin();
  const int levelCap = player().getLevel();
  StrengthenPlan plan{.cost = getEquipLevelCost(piece->getEquipType(), piece->getLevel()),
                      .targetLevel = piece->getLevel() + 1};
  // The test for a negative cost must stay, since -1 would pass as within the budget. A piece may
  // reach the player's level but not pass it.
  plan.enabled = plan.cost >= 0 && plan.cost <= budget && plan.targetLevel <= levelCap;
  // A plan that is not enabled still carries its cost and target, and the cost may then be -1.
  if (!plan.enabled || !accumulate || plan.cost == budget) return plan;

  // The target is both the level paid for so far and the table row that prices the next step.
  for (; plan.targetLevel < levelCap; ++plan.targetLevel) {
    const int64_t next = getEquipLevelCost(piece->getEquipType(), plan.targetLevel);
    if (next < 0 || plan.cost + next > budget) break;
    plan.cost += next;
  }
  return plan;
}

bool getEquipmentsLvUpEnabled(const Card& card, EquipmentType slot) {
  return gameData().checkSystemOpenCondition(Feature::EquipmentLevelUp, false) &&
         getEquipLvUpEnabledAndCost(card.getEquipment(slot).get(), false).enabled;
}

bool getEquipmentsGradeUpEnabled(const Card& card, EquipmentType slot) {
  const auto& piece = card.getEquipment(slot);
  if (!piece || piece->getGrade() >= kTopGrade) return false;
  if (!gameData().checkSystemOpenCondition(Feature::EquipmentGradeUp, false)) return false;
  const auto* recipe = AllConfig::equipmentcombine().find(piece->getConfigId());
  if (!recipe) {
    base::log::error("No grade-up cost for equipment {}", piece->getConfigId());
    return false;
  }
  // A recipe that lists nothing to consume passes.
  return std::ranges::all_of(recipe->consume(), [](const cfg::IntArray& triple) {
    const auto cost = Reward::from(triple);
    return cost.type == kRewardCoin || package().getPropsNumByConfigId(cost.configId) >= cost.count;
  });
}

SlotChoice getEquipmentsByCardAndEquipmentType(const Card& card, EquipmentType slot) {
  const auto& current = card.getEquipment(slot);
  // Pieces worn by other cards are left out too, so a choice never strips another card.
  auto candidates = filtered(package().getEquipmentsByType(slot), [&current](const EquipmentPtr& piece) {
    return !piece->hasCard() && piece != current;
  });
  sortEquipments(candidates, /*ascending=*/false, card.getActiveEquipId(), /*reverse=*/true);
  return {std::move(candidates), current};
}

bool hasExclusiveOffer(const Equipment& piece) {
  const CardPtr wearer = piece.getCard();
  if (!wearer || Localization::getLanguageType() == LanguageType::JPN) return false;
  const int exclusive = wearer->getActiveEquipId();
  // A weapon that already is the wearer's exclusive design gets no offer.
  return piece.getEquipType() == EquipmentTypeWeapon && exclusive > 0 && exclusive != piece.getRootId();
}

Gate checkSmithyOpen(Smithy feature) {
  static constexpr struct {
    int gateRow;
    Strings name;
  } kFeatures[] = {{23, Strings::HIT_EQUIPMENT_TIEJIANGPU},
                   {23, Strings::HIT_EQUIPMENT_DUANZAO},
                   {24, Strings::HIT_EQUIPMENT_CHONGZHU},
                   {25, Strings::HIT_EQUIPMENT_FENGJIE},
                   {26, Strings::HIT_EQUIPMENT_XILIAN}};
  // The enum's value is the index, so the table must keep the order of Smithy.
  const auto [gateRow, name] = kFeatures[static_cast<int>(feature)];
  const int level = AllConfig::systemopen().at(gateRow).type_value();
  if (player().getLevel() >= level) return {};
  return {false, formatText(Strings::HIT_OPEN_FEATURE, level, _tr(name))};
}

}  // namespace client
