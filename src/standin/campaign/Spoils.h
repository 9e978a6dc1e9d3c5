#pragma once

#include "standin/player/Reward.h"

namespace standin {

class Player;

// Settles a win, fought or swept: takes the stamina and the try, passes the stage, and pays experience, coins
// and drops. The stage must have passed `StageBook::checkEntry`. Gives what dropped.
Rewards settleWin(Player& player, const cfg::StageConfig& stage);

}  // namespace standin
