#include "client/app/WindowFit.h"

#include "base/Log.h"
#include "client/controller/ControllerFactory.h"
#include "client/model/Routes.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

// A window dragged by its edge changes size many times a second; the game is laid out once it rests.
constexpr double kSettleSeconds = 0.25;

}  // namespace

WindowFit::WindowFit(ControllerFactory& controllers) : _controllers(controllers) {
  // The window may have changed while the loading picture showed.
  refit();
  notifications().observe(kWindowResized, this, [this] {
    _settling.cancel();
    _settling = scheduler().after(kSettleSeconds, {this, [this](double) { apply(); }});
  });
  // Before the next screen builds itself, so that it is built for the new shape.
  _controllers.controllerLeft.connect(this, [this](ControllerType) {
    if (std::exchange(_isDue, false)) refit();
  });
}

void WindowFit::apply() {
  if (_controllers.isOn(ControllerType::BATTLE_CONTROLLER)) {
    _isDue = true;
    return;
  }
  if (!refit()) return;
  // The login screen is entered afresh: its route may have ended a session, which is over already. Its entry
  // opens the notice board again.
  const bool isLogin = _controllers.isOn(ControllerType::REGIST_CONTROLLER);
  if (auto* scene = SceneWithTopBottom::find(); scene && isLogin && scene->getLoginNoticeView()) {
    scene->getLoginNoticeView()->removeFromParent();
    scene->setLoginNoticeView({});
  }
  const bool isReentered = isLogin ? _controllers.go(route::Login{}) : _controllers.reopen();
  if (!isReentered) base::log::info("The screen keeps its former layout until the next one");
}

bool WindowFit::refit() {
  const Size former = screenSize();
  if (!Director::Instance().refit()) return false;
  base::log::info("The screen is now {}x{}", screenSize().width, screenSize().height);
  if (auto* scene = SceneWithTopBottom::find()) scene->fitToScreen(former);
  return true;
}

}  // namespace client
