#pragma once

#include <algorithm>

#include "client/config/GameInitConfig.h"
#include "client/model/battle/CardOwnerType.h"

namespace client {

// The grid, the speeds and the other fixed facts of a battle.
namespace BattleConfig {

// Cells are numbered row by row, from the bottom row to the top.
inline constexpr int BattleFieldRow = 8;
inline constexpr int BattleFieldCol = 4;
inline constexpr int BattleFieldBegin = 0;
inline constexpr int BattleFieldCount = BattleFieldRow * BattleFieldCol;
inline constexpr int BattleFieldEnd = BattleFieldBegin + BattleFieldCount;
inline constexpr int BattleFieldWallLength = 4;
inline constexpr int BattleFieldWallCols = BattleFieldWallLength / BattleFieldCol;

// In points: the playing area, and the side of a cell.
inline constexpr int BattleFieldWidth = 491;
inline constexpr int BattleFieldHeight = 747;
inline constexpr int BattleFieldLen = 106;

inline constexpr double BattleSpeedLevel1 = CONFIG_BATTLE_SPEED_RATIO_LV1;
inline constexpr double BattleSpeedLevel2 = CONFIG_BATTLE_SPEED_RATIO_LV2;
inline constexpr double BattleSpeedLevel3 = CONFIG_BATTLE_SPEED_RATIO_LV3;
inline constexpr double ViewSpeed = 0.9;

inline constexpr int MaxRound = 30;
// Below this share of its hit points a wall shows heavy damage.
inline constexpr double WallHugePercentLimit = 1.0 / 3;
// Whether skill animations take their offsets and flips from the summary table instead of their own resource.
inline constexpr bool IsUseSumaryFile = false;
// The stage that the intro battle registers for itself.
inline constexpr int LocalPlayStageId = 9999999;

// The `time` of a battle dialogue row.
enum ActionType {
  ActionTypeNormalAttack = 1,
  ActionTypeUseSkill,
  ActionTypeEnterTurn,
  ActionTypeBattleFinished
};

inline constexpr auto CardOwnerTypeSelf = CardOwnerType::Self;
inline constexpr auto CardOwnerTypeFriend = CardOwnerType::Friend;
inline constexpr auto CardOwnerTypeAll = CardOwnerType::All;

// Blue attacks from the lower half. The player is red only when defending in the arena.
enum class BattleSide { Blue, Red };

}  // namespace BattleConfig

// The longer of two durations.
constexpr double gt_time(double first, double second) { return std::max(first, second); }

}  // namespace client
