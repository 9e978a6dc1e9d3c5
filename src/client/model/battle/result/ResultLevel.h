#pragma once

#include "protocol/battle.pb.h"
#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

namespace client {

using ResultLevel = proto::FightResult::Level;

inline bool isWinLevel(ResultLevel level) {
  using Reply = proto::FightResult;
  return level == Reply::WIN_LEVEL_1 || level == Reply::WIN_LEVEL_2 || level == Reply::WIN_LEVEL_3;
}

// The fights in which a stage's condition must be met as well.
inline bool isStageFight(proto::FightType type) {
  return type == proto::PVE_NORMAL || type == proto::PVE_ACTIVITY;
}

// Whether the player is told of a victory.
inline bool isVictory(ResultLevel level, proto::FightType type) {
  return isStageFight(type) ? level == proto::FightResult::WIN_LEVEL_2 : isWinLevel(level);
}

}  // namespace client
