#pragma once

#include <cstdint>

#include "client/model/item/Card.h"

namespace client::equipment_level_up {

// Above this many coins the player is asked before every worn piece is raised at once.
inline constexpr int64_t kAskAbove = 150000;

struct Plan {
  int64_t total = 0;  // Coins for all the levels the pieces can take.
  int count = 0;      // Pieces that can take at least one.
  bool operator==(const Plan&) const = default;
};

// Weapon, then accessory, then armor: each piece takes as many levels as the coins left after the pieces
// before it allow, within the player's level.
Plan planFor(const Card& card, int64_t coins);

inline bool needsAsking(const Plan& plan) { return plan.total > kAskAbove; }

}  // namespace client::equipment_level_up
