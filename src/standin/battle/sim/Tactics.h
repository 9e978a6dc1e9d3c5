#pragma once

#include "standin/battle/sim/Field.h"

// Whom a fighter goes for, and by which way.
namespace standin::sim {

// Of equally near ones the weakest. Null when no enemy stands.
Fighter* nearestEnemy(Field& field, const Fighter& fighter);
Fighter* targetInReach(Field& field, const Fighter& fighter);
bool isWallInReach(const Field& field, const Fighter& fighter);
bool isRanged(const Fighter& fighter);
// Those on foot take a step towards the nearest enemy. Horses cannot turn: they ride up their column, and on
// to the wall if nobody stops them. False for one who is hemmed in.
bool advance(Field& field, Fighter& fighter);

}  // namespace standin::sim
