/*
 * Marks the cells that a troop standing on a given cell can reach, replacing the marks of the
 * previous call.
 */
#include "client/view/battle/preview/TroopIntroductionView.h"

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleCells.h"
#include "client/view/battle/board/BattleGrid.h"
#include "config/card.pb.h"

namespace client {
namespace {

constexpr int kMarkAnimation = 5020124;
constexpr int kColumns = BattleConfig::BattleFieldCol;

}  // namespace

// Direction is 1 or -1 along the rows. With five columns, a Catapult on 7 with reach 2 and
// direction 1 covers 12 and 17, then 16, 18 and 22 around the farthest.
std::vector<int> TroopIntroductionView::cellsInReach(PbTroopType troop, int cell, int direction) {
  const auto* row = AllConfig::unittype().find(static_cast<int>(troop));
  const int reach = (row ? row->atk_distance() : 0) + (troop == PbTroopType::Martial ? 1 : 0);
  const int ahead = kColumns * direction;

  std::vector<int> cells;
  for (int rows = 1; rows <= reach; ++rows) cells.push_back(cell + rows * ahead);
  if (troop == PbTroopType::Catapult) {
    const int farthest = cell + reach * ahead;
    // The column checks keep the side cells from wrapping into a neighbouring row.
    if (cell % kColumns > 0) cells.push_back(farthest - 1);
    if (cell % kColumns < kColumns - 1) cells.push_back(farthest + 1);
    cells.push_back(farthest + ahead);
  }
  std::erase_if(cells, [](int target) { return !kPlayingCells.contains(target); });
  return cells;
}

void TroopIntroductionView::areaWithUnitTypeAndPos(PbTroopType troop, int cell, int direction) {
  // A cell off the field leaves the earlier marks standing.
  if (!kPlayingCells.contains(cell)) return;
  removeAllChildren();
  for (const int target : cellsInReach(troop, cell, direction))
    _res(kMarkAnimation).showIn(*this, cellPoint(target));
}

}  // namespace client
