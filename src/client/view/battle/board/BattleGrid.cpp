/*
 * Turns a cell number into a point on the screen, measured from the screen's centre, with a gap
 * that sets the defenders' cells apart from the rest.
 */
#include "client/view/battle/board/BattleGrid.h"

#include "client/model/battle/BattleCells.h"
#include "engine/scene/Director.h"

namespace client {
using namespace BattleConfig;
namespace {

constexpr int kRows = BattleFieldRow - 2 * BattleFieldWallCols;
constexpr double kColumnStep = (BattleFieldWidth - BattleFieldLen) / (BattleFieldCol - 1.0);
constexpr double kRowStep = static_cast<double>(BattleFieldHeight) / kRows;
constexpr double kGapBetweenHalves = 24;

}  // namespace

engine::Vec2 cellPoint(int cell) {
  if (!kPlayingCells.contains(cell)) return {};
  const int column = cell % BattleFieldCol;
  const int row = (cell - kPlayingCells.first) / BattleFieldCol;
  // The first and last columns have their centres half a cell inside the field's edges, so the
  // step spans one column fewer.
  const double x = (BattleFieldLen - BattleFieldWidth) / 2.0 + column * kColumnStep;
  const double y = (BattleFieldLen - BattleFieldHeight) / 2.0 + row * kRowStep +
                   (kDefenderCells.contains(cell) ? kGapBetweenHalves : 0);
  return engine::screenCenter() + engine::Vec2(x, y);
}

}  // namespace client
