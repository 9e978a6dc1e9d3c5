#pragma once

#include "standin/battle/sim/Field.h"

// What skills leave behind on a fighter. It lasts for a number of the bearer's own turns.
namespace standin::sim {

// A second dose of the same status starts its time anew.
void inflict(Field& field, Fighter& source, Fighter& bearer, Status::Rider status);
// As the bearer's turn begins: fire and poison do their harm.
void sufferStatuses(Field& field, Fighter& bearer);
// As it ends.
void ageStatuses(Field& field, Fighter& bearer);

}  // namespace standin::sim
