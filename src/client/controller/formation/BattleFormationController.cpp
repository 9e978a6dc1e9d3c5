/*
 * Puts a new formation editor view in the running scene with the bars hidden, passing on the
 * route's attacker flag and slot. Its screen declaration names no view type.
 */
#include "client/controller/formation/BattleFormationController.h"

#include "client/controller/Screen.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/formation/BattleFormationView.h"

namespace client {

const ScreenDeclaration<BattleFormationController, route::FormationEditor> kFormationEditorScreen;

void BattleFormationController::enter(const route::FormationEditor& route) {
  BaseController::enter();
  runningScene().replaceView(engine::make<BattleFormationView>(route.isAttacker, route.slot, false),
                             {.hideBars = true});
}

}  // namespace client
