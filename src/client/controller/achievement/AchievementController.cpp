/*
 * Opens the achievement screen on the tab its route asks for, and gives the back stack that tab to
 * return to.
 */
#include "client/controller/achievement/AchievementController.h"

#include "client/controller/Screen.h"
#include "client/model/hub/GameData.h"
#include "client/view/achievement/AchievementView.h"

namespace client {

const ScreenDeclaration<AchievementController, route::Achievement> kAchievementScreen{
    {ViewType::achievement, [](const route::Achievement& route) { return ViewData{route.view}; }}};

void AchievementController::enter(const route::Achievement& route) {
  BaseController::enter();
  // Set before the view is made, since the view is handed this controller. Without a tab in the
  // route, `getCurViewType` falls back to the official rank.
  if (route.view) _tab = AchievementType{*route.view};
  runningScene().replaceView(engine::make<AchievementView>(this));
}

void AchievementController::goBackView() { gameData().gotoPreView(); }

}  // namespace client
