#pragma once

#include <span>
#include <vector>

#include "client/model/battle/BattleCells.h"

// Finding room for cards on the grid.
namespace client {

// The range's first cell when all are taken.
int firstFreeCell(CellRange range, std::span<const int> taken);
// Of the entries that share a cell of the attacking half, all but the first move to free cells.
void spreadDoubledCells(std::vector<int>& cells);

}  // namespace client
