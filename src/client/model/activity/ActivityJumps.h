#pragma once

#include "client/model/item/Reward.h"

namespace client {

// Opens the screen that serves the activity. False when there is none, or its feature is still closed.
bool gotoViewByActId(int activityId);

// Whether there is room for one more of each reward. If not, the player is offered the place to clear.
bool checkHasEnoughSpace(const RewardList& rewards);

}  // namespace client
