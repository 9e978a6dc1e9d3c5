/*
 * Shows the home city and adjusts the scene around it: entry hides the top bar and enables local
 * notices, and exit reverses both.
 */
#include "client/controller/home/HomeController.h"

#include "client/controller/Screen.h"

#include "client/model/Navigator.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/home/HomeView.h"
#include "client/view/notice/NoticeView.h"

namespace client {

const ScreenDeclaration<HomeController, route::Home> kHomeScreen{{ViewType::home}};

void HomeController::enter(const route::Home& route) {
  // Stored before the view is built, so the panel is already there if the view takes it during its
  // setup.
  _panel = route.panel;
  BaseController::enter();
  displayHomeView();
  runningScene().getNoticeView().setEnabledLocalNotice(true);
}

void HomeController::exit() {
  BaseController::exit();
  runningScene().setTopVisible(true);
  runningScene().getNoticeView().setEnabledLocalNotice(false);
}

void HomeController::displayHomeView() {
  const auto view = engine::make<HomeView>();
  view->setDelegate(this);
  _homeView = view.get();
  runningScene().replaceView(view);
  runningScene().setTopVisible(false);
}

void HomeController::scrollToMenu(int componentId) {
  // The reference is empty before the view is built and after it is gone; the scroll is then
  // ignored.
  if (_homeView) _homeView->scrollToMenu(componentId);
}

void HomeController::dispTaskView() { navigator().go(route::Quest{}); }

void HomeController::enterPlaystates(int index) { navigator().go(route::PlayStates{index}); }

}  // namespace client
