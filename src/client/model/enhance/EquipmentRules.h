#pragma once

#include <cstdint>
#include <optional>

#include "client/model/hub/Feature.h"
#include "client/model/item/Equipment.h"

// What the screens ask before they offer work on a piece of equipment.
namespace client {

// Coins for raising a piece from that level to the next; below 0 when it cannot be raised.
int64_t getEquipLevelCost(int equipmentType, int level);

struct StrengthenPlan {
  bool enabled = false;
  int64_t cost = 0;
  int targetLevel = 0;
  bool operator==(const StrengthenPlan&) const = default;
};
// One level, or with `accumulate` as many as the coins (the player's, unless given) and the player's level
// allow.
StrengthenPlan getEquipLvUpEnabledAndCost(const Equipment* piece, bool accumulate,
                                          std::optional<int64_t> coins = std::nullopt);

// Red dots of a slot. The grade-up's does not look at the coins.
bool getEquipmentsLvUpEnabled(const Card& card, EquipmentType slot);
bool getEquipmentsGradeUpEnabled(const Card& card, EquipmentType slot);

struct SlotChoice {
  EquipmentList candidates;  // The card's exclusive design, and the best, come last.
  EquipmentPtr current;
};
SlotChoice getEquipmentsByCardAndEquipmentType(const Card& card, EquipmentType slot);

// A worn weapon that its wearer could turn into the wearer's own exclusive design (not in the Japanese
// setting).
bool hasExclusiveOffer(const Equipment& piece);

// The blacksmith's gates.
enum class Smithy { Door, Forge, Recast, Smelt, Wash };
Gate checkSmithyOpen(Smithy feature = Smithy::Door);

}  // namespace client
