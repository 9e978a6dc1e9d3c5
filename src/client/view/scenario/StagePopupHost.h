#pragma once

#include "client/model/scenario/ScenarioStage.h"

namespace client {

// A screen that shows the stage popup, as the popup sees it.
class StagePopupHost {
public:
  // The stage may be fought now: the screen's controller asks the server for the fight.
  virtual void reqPVEFightCheck(const StagePtr& stage) = 0;
  // Only the campaign's normal stages offer a sweep.
  virtual void alertQuickFight(const StagePtr& /*stage*/) {}

protected:
  ~StagePopupHost() = default;
};

}  // namespace client
