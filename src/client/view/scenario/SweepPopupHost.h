#pragma once

#include "client/model/scenario/ScenarioStage.h"

namespace client {

// The campaign screen, as the sweep popup sees it.
class SweepPopupHost {
public:
  virtual void reqQuickFight(const StagePtr& stage, int count) = 0;
  virtual void updateMapFlags() = 0;
  virtual void refreshChapterTip() = 0;

protected:
  ~SweepPopupHost() = default;
};

}  // namespace client
