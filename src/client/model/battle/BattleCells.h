#pragma once

#include "client/model/battle/BattleConfig.h"

namespace client {

using BattleSide = BattleConfig::BattleSide;

// The cells from `first` to `last`, both included.
struct CellRange {
  int first;
  int last;

  constexpr bool contains(int cell) const { return cell >= first && cell <= last; }
};

// The rows below and above these belong to the walls.
inline constexpr CellRange kPlayingCells{4, 27};
inline constexpr CellRange kAttackerCells{4, 15};
inline constexpr CellRange kDefenderCells{16, 27};

// The cell that faces this one from the other half.
constexpr int mirrorCell(int cell) { return BattleConfig::BattleFieldEnd - 1 - cell; }

}  // namespace client
