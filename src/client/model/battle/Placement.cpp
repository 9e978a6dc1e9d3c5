/*
 * Finds free cells by scanning a range upwards from its first cell.
 */
#include "client/model/battle/Placement.h"

#include <algorithm>
#include <utility>

namespace client {

int firstFreeCell(CellRange range, std::span<const int> taken) {
  for (int cell = range.first; cell <= range.last; ++cell) {
    if (std::ranges::find(taken, cell) == taken.end()) return cell;
  }
  return range.first;
}

void spreadDoubledCells(std::vector<int>& cells) {
  for (int cell = kAttackerCells.first; cell <= kAttackerCells.last; ++cell) {
    bool isTaken = false;
    for (int& entry : cells) {
      // The exchange lets the first entry on a cell stay and moves each later one. The search sees
      // the moves already made, so two moved entries do not pick the same free cell.
      if (entry == cell && std::exchange(isTaken, true)) entry = firstFreeCell(kAttackerCells, cells);
    }
  }
}

}  // namespace client
