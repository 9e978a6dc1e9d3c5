/*
 * Places a new nickname view in the running scene with the bars hidden. Nothing is read from the
 * route, and leaving needs no step beyond the base class's.
 */
#include "client/controller/intro/CreatePlayerNameController.h"

#include "client/controller/Screen.h"

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/intro/CreatePlayerNameView.h"

namespace client {

const ScreenDeclaration<CreatePlayerNameController, route::Nickname> kNicknameScreen;

void CreatePlayerNameController::enter(const route::Nickname&) {
  BaseController::enter();
  runningScene().replaceView(engine::make<CreatePlayerNameView>(), {.hideBars = true});
}

}  // namespace client
