#pragma once

#include "client/model/battle/BattleEnums.h"
#include "engine/scene/Node.h"

// What tells apart the troops that share a gait or a blow. Nothing waits for any of it.
namespace client::troop_traits {

// Marks the ground along a move of that length.
void leaveTrail(engine::Node& screen, PbTroopType troop, engine::Vec2 from, engine::Vec2 to, double seconds);

// The animation that a horseman adds to the blow of his kin on foot; 0 for none.
int accentOf(PbTroopType troop, bool isForceMelee);

}  // namespace client::troop_traits
