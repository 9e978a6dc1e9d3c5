#pragma once

#include "standin/core/Clock.h"

namespace standin {

// Whether the stage is a difficulty of that activity check point, and the check point is of this week's set
// and within its days and hours.
bool isActivityStageOpen(int checkPoint, int stage, const Clock& clock);

}  // namespace standin
