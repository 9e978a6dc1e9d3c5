#include "client/view/component/scene/SceneWithTopBottom.h"

#include "client/common/EventType.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/view/component/scene/Mask.h"
#include "engine/action/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr int kSpinnerMaskOpacity = 80;
constexpr int kSpinnerPriority = -1024;
constexpr double kSpinnerTurnSeconds = 3;
constexpr double kRequestTimeoutSeconds = 15;

}  // namespace

SceneWithTopBottom::SceneWithTopBottom() : BaseScene("SceneWithTopBottom") {
  addChild(make<Sprite>("img/common/common_background.png"), scene_z::kBackground)
      ->setPosition(screenCenter());
  _popupNode = addChild(make<Node>(), scene_z::kPopupNode, POPUP_NODE_ZORDER);
  _displayContainer = addChild(make<Node>(), scene_z::kOverlays);
  _loadingContainer = addChild(make<Node>(), scene_z::kSpinner);
}

void SceneWithTopBottom::replaceView(const NodePtr& view, ScreenOptions options) {
  if (options.playSound) _playSnd(SFX_SWAP_SCREEN);
  BaseScene::replaceView(view);
  if (view) notifications().post(kGuideTrigger);
}

void SceneWithTopBottom::showLoading() {
  hideLoading();
  _loadingContainer->add<Mask>(MaskOptions{.opacity = kSpinnerMaskOpacity, .priority = kSpinnerPriority});
  Sprite* wheel = _loadingContainer->add<Sprite>("#common_loading_icon.png");
  wheel->setPosition(screenCenter());
  wheel->run(repeatForever(rotateBy(kSpinnerTurnSeconds, 360)));
  _loadingContainer->scheduleOnce(kRequestTimeoutSeconds, [this] {
    hideLoading();
    prompts().alert(_tr("connect_timeout"));
  });
}

void SceneWithTopBottom::hideLoading() {
  _loadingContainer->removeAllChildren();
  _loadingContainer->unscheduleAll();
}

}  // namespace client
