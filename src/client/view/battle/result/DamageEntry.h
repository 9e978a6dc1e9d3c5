#pragma once

#include <cstdint>

#include "client/model/battle/BattleCard.h"
#include "engine/scene/Node.h"

namespace client {

// One card of the damage statistics: its token, and a bar and a number that run up to its value.
class DamageEntry : public engine::Node {
public:
  DamageEntry(const BattleCardPtr& card, int64_t value, int64_t largest);
};

}  // namespace client
