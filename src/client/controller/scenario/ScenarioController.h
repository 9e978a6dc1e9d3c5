#pragma once

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/scenario/ScenarioStage.h"

namespace client {

class ScenarioView;

// Shows the campaign, takes other screens' jumps to a place in it, and leads from there into the battle.
class ScenarioController : public BaseController {
public:
  void enter(const route::Scenario& route);

  // The first two throw for an unknown stage. `mark` points at the flag, `autoPop` opens its popup.
  void gotoStageById(int stageId, bool mark = false, bool autoPop = false);
  void gotoChapterById(int stageId);
  void gotoEliteStage();

  // Asks for the fight, unless the line-up lacks cards or a leader.
  void reqPVEFightCheck(const StagePtr& stage);
  // The server has accepted the fight.
  void startBattle(const fight::Stage& fight);
  void reqQuickFight(const StagePtr& stage, int count);
  void reqForcibleBuyStage(int stageId, int price);
  void setCurrentStage(const StagePtr& stage);

  void enterPlaystates();
  void enterQuest();

private:
  base::Weak<ScenarioView> _scenarioView;
};

}  // namespace client
