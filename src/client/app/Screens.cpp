/*
 * Ties each controller class to the route type that leads into it, one templated call for each
 * pair, so the pairing is settled at compile time. No call names its ControllerType, so the line
 * of a new controller has to stand at the place its value has in that enum. The controllers'
 * headers are included here, which spares callers of addScreens from including them.
 */
#include "client/app/Screens.h"

#include "client/controller/ControllerFactory.h"
#include "client/controller/MainStageController.h"
#include "client/controller/activity_stage/ActivityStageController.h"
#include "client/controller/battle/BattleController.h"
#include "client/controller/formation/BattleFormationController.h"
#include "client/controller/home/HomeController.h"
#include "client/controller/intro/CreatePlayerNameController.h"
#include "client/controller/login/LoginController.h"
#include "client/controller/scenario/ScenarioController.h"
#include "client/controller/system/SystemController.h"

namespace client {

void addScreens(ControllerFactory& factory) {
  // One line for each controller, in the order of ControllerType.
  factory.add<LoginController, route::Login>();
  factory.add<HomeController, route::Home>();
  factory.add<MainStageController, route::MainStage>();
  factory.add<ScenarioController, route::Scenario>();
  factory.add<BattleController, route::Battle>();
  factory.add<CreatePlayerNameController, route::Nickname>();
  factory.add<SystemController, route::System>();
  factory.add<ActivityStageController, route::ActivityStage>();
  factory.add<BattleFormationController, route::FormationEditor>();
}

}  // namespace client
