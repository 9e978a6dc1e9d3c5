/*
 * Shows a bare view with one centred background sprite. The base `enter` comes first, so the
 * screen before has had its `exit` by the time its view is replaced.
 */
#include "client/controller/MainStageController.h"

#include "client/controller/Screen.h"

#include "base/Log.h"
#include "client/config/GameInitConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/BaseView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"

namespace client {

const ScreenDeclaration<MainStageController, route::MainStage> kMainStageScreen;
using namespace engine;

void MainStageController::enter(const route::MainStage&) {
  BaseController::enter();
  FrameCache::Instance().addSheet(GAME_TEXTURE_DATA_FILENAME);
  const auto view = make<BaseView>("MainStageView");
  view->add<Sprite>("#MenuSceneBg.png")->setPosition(screenCenter());
  runningScene().replaceView(view);
  // The stage is shown without a current player too; only the log line is left out then.
  if (const Player* current = gameData().getCurrentPlayer())
    base::log::info("Player: {}", current->getName());
}

}  // namespace client
