#pragma once

#include <algorithm>
#include <string>

#include "client/controller/ControllerFactory.h"
#include "client/controller/activity/ActivityController.h"
#include "client/model/hub/GameData.h"
#include "client/view/activity/ActivityBaseView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The activity hall, entered from the city by the bottom menu, by the city's icons and by the banners of
// the login's list. From the city on, the screens send nothing themselves: a request of a view fails.
class ActivityHallJourney : public support::Journey {
protected:
  static constexpr int kActivitiesEntry = 3;

  void loginAs(const support::players::Preset& preset) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  void goHome() {
    game.tap("btnHome");
    game.advance(2);
    runningScene().getDisplayContainer().removeAllChildren();
  }

  void openHall() {
    game.tap("bottomEntry" + std::to_string(kActivitiesEntry));
    game.advance(0.5);
  }

  void tapTab(ActMenu menu) { support::tapHallTab(game, menu); }

  static ActivityController* hall() {
    return ControllerFactory::Instance().getCurController<ActivityController>();
  }
  static ActivityBaseView& strip() { return *hall()->getBaseView(); }
  static ActMenu selectedMenu() { return strip().tabs().at(strip().getHighlighMenu()).menu; }

  void waitForReply() {
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
  }

  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("activity/" + name);
  }
};

}  // namespace client
