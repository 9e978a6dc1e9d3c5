#pragma once

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/scenario/ScenarioStage.h"

namespace client {

class ActivityStagesView;

// Shows the week's activity stages, and leads from them into the battle.
class ActivityStageController : public BaseController {
public:
  void enter(const route::ActivityStage& route);
  void exit() override;

  // Does nothing more when the line-up or the bags are not fit for a battle, which the player is told.
  void reqActivityStageFightCheck(int activityId, const StagePtr& stage);
  void reqForcibleBuyActivityStage(int activityId, int stageId, bool fightAfter);
  void startActivityBattle(const fight::ActivityStage& fight);
  void startLastStage();
  void enterPlaystates();

private:
  base::Weak<ActivityStagesView> _view;
};

}  // namespace client
