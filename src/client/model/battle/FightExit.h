#pragma once

#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

namespace client {

// Goes from a battle to the screen of its mode. `isChallenge` tells the expedition how the raid was begun.
void leaveFight(proto::FightType type, bool isChallenge = false);

}  // namespace client
