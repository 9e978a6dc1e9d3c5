#pragma once

#include "standin/battle/sim/Field.h"

namespace standin::sim {

// Before the first round: every general with a combined skill strengthens himself and those of his partners
// who stand with him. Only the side's largest bond shows its banner.
void invokeBonds(Field& field, Side side);

}  // namespace standin::sim
