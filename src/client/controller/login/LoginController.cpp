/*
 * Shows the login view and, when the route asks for it, logs the player out. The view is placed
 * before the logout because sdkLogout does nothing without one. Notices are hidden while this
 * screen is up and shown again on exit.
 */
#include "client/controller/login/LoginController.h"

#include "client/controller/Screen.h"

#include "client/model/account/Account.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/model/login/LoginEntry.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/login/LoginView.h"
#include "client/view/notice/NoticeView.h"

namespace client {

const ScreenDeclaration<LoginController, route::Login> kLoginScreen;

void LoginController::enter(const route::Login& route) {
  BaseController::enter();
  Guide::Instance().setGuideStepIdWhenOffLine(nullptr);
  const auto view = engine::make<LoginView>(*this);
  _view = view.get();
  runningScene().replaceView(view, {.hideBars = true, .playSound = false});
  runningScene().getNoticeView().setVisible(false);

  if (!route.logout) return;
  // Keeping the SDK user skips only the SDK's logout; the game session below ends either way.
  if (!route.keepSdkUser) sdkLogout();
  logout();
}

void LoginController::exit() {
  BaseController::exit();
  runningScene().getNoticeView().setVisible(true);
  _view.reset();
}

void LoginController::logout(bool confirm) {
  loginEntry().endSession();
  // The question needs a view, but the session ends and is forgotten whether or not one is there.
  if (confirm && _view) _view->onClickLogout();
  gameData().forgetSession();
}

void LoginController::sdkLogout() {
  if (_view) AccountProviders::Instance().sdkLogout();
}

void LoginController::setSwitchFlag(bool switchesAccount) {
  if (_view) _view->setSwitchFlag(switchesAccount);
}

}  // namespace client
