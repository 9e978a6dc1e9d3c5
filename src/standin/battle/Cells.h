#pragma once

#include <algorithm>
#include <cstdlib>

// The battlefield: eight rows of four cells, numbered from the attacker's wall to the defender's.
namespace standin {

enum Side { kBlue, kRed };

constexpr Side opposite(Side side) { return side == kBlue ? kRed : kBlue; }

namespace cells {

inline constexpr int kColumns = 4;
inline constexpr int kRows = 8;

constexpr int rowOf(int cell) { return cell / kColumns; }
constexpr int columnOf(int cell) { return cell % kColumns; }
constexpr int mirror(int cell) { return kRows * kColumns - 1 - cell; }
constexpr bool isPlayable(int cell) { return rowOf(cell) >= 1 && rowOf(cell) < kRows - 1; }
constexpr bool isInAttackersHalf(int cell) { return isPlayable(cell) && rowOf(cell) < kRows / 2; }
// What a step towards the enemy adds to a cell.
constexpr int forward(Side side) { return side == kBlue ? kColumns : -kColumns; }
constexpr int rowsToWall(int cell, Side wall) {
  return wall == kBlue ? rowOf(cell) : kRows - 1 - rowOf(cell);
}

inline int rowsBetween(int a, int b) { return std::abs(rowOf(a) - rowOf(b)); }
inline int columnsBetween(int a, int b) { return std::abs(columnOf(a) - columnOf(b)); }
// Weapons reach diagonally; feet do not.
inline int range(int a, int b) { return std::max(rowsBetween(a, b), columnsBetween(a, b)); }
inline int steps(int a, int b) { return rowsBetween(a, b) + columnsBetween(a, b); }

}  // namespace cells
}  // namespace standin
