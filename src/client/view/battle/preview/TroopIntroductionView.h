#pragma once

#include <vector>

#include "client/model/battle/BattleEnums.h"
#include "client/view/component/BaseView.h"

namespace client {

// Marks the cells that a troop would attack from where the player holds it.
class TroopIntroductionView : public BaseView {
public:
  // Ahead is upward for a direction of 1, and downward for -1.
  static std::vector<int> cellsInReach(PbTroopType troop, int cell, int direction);

  TroopIntroductionView() : BaseView("TroopIntroductionView") {}

  // Outside the field the marks stay as they are.
  void areaWithUnitTypeAndPos(PbTroopType troop, int cell, int direction = 1);
};

}  // namespace client
