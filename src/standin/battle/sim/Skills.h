#pragma once

#include "standin/battle/sim/Field.h"

namespace standin::sim {

// Spends a full rage bar on the fighter's skill, at any distance. False while the bar is not full, or the
// skill would do nothing.
bool castSkill(Field& field, Fighter& caster);

}  // namespace standin::sim
