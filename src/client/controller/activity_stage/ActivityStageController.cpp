/*
 * Shows the activity stages and passes what the player asks for on to the `ActivityStages` model.
 * Battles and play states are reached through the navigator, whose next controller causes this
 * one's `exit` when it enters. The view is held weakly, and `exit` lets go of it.
 */
#include "client/controller/activity_stage/ActivityStageController.h"

#include "client/controller/Screen.h"

#include "client/model/Navigator.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/activity_stage/ActivityStagesView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {

const ScreenDeclaration<ActivityStageController, route::ActivityStage> kActivityStageScreen{
    {ViewType::activity_stage}};

void ActivityStageController::enter(const route::ActivityStage& route) {
  BaseController::enter();
  // Comes before the view is made, so that the view is not built ahead of the update.
  ActivityStages::Instance().updateCheckPoints();
  const auto view = engine::make<ActivityStagesView>();
  view->setDelegate(this);
  _view = view.get();
  runningScene().replaceView(view);
  // Has to follow the assignment of `_view`, without which `startLastStage` does nothing.
  if (route.startLastStage) startLastStage();
}

void ActivityStageController::exit() {
  BaseController::exit();
  // From here on a late `startLastStage` has no effect.
  _view.reset();
}

void ActivityStageController::reqActivityStageFightCheck(int activityId, const StagePtr& stage) {
  if (player().isEnabledEnterBattle())
    ActivityStages::Instance().reqActivityStageFightCheck(activityId, stage);
}

void ActivityStageController::reqForcibleBuyActivityStage(int activityId, int stageId, bool fightAfter) {
  ActivityStages::Instance().reqForcibleBuyActivityStage(activityId, stageId, fightAfter);
}

void ActivityStageController::startActivityBattle(const fight::ActivityStage& fight) {
  navigator().go(route::Battle{fight});
}

void ActivityStageController::startLastStage() {
  if (_view) _view->goToStageHandler();
}

void ActivityStageController::enterPlaystates() { navigator().go(route::PlayStates{}); }

}  // namespace client
