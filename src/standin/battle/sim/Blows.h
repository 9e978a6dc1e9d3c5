#pragma once

#include "standin/battle/sim/Field.h"

// How much a blow hurts, and the normal attacks.
namespace standin::sim {

// With terrain and statuses.
double attackOf(const Field& field, const Fighter& fighter);

// Rolls for a miss, a critical hit and a block, and takes the hit points. The caller writes the event.
proto::BattleHit landBlow(Field& field, Fighter& attacker, Fighter& target, double power);
proto::BattleHit landOnWall(Field& field, Fighter& attacker, double power);
// After the event: the target's rage, and a killer's.
void stirRage(Field& field, Fighter& attacker, Fighter& target);

void strike(Field& field, Fighter& attacker, Fighter& target);
void strikeWall(Field& field, Fighter& attacker);
// The wall's archers shoot at every enemy close before it.
void shootFromWall(Field& field, Side side);

}  // namespace standin::sim
