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

  // Drags the strip until the tab shows whole, and taps it.
  void tapTab(ActMenu menu) {
    const auto& tabs = strip().tabs();
    const auto position = std::ranges::find(tabs, menu, &HallTab::menu) - tabs.begin();
    const std::string name = "hallTab" + std::to_string(static_cast<int>(menu));
    const auto isInView = [&] {
      if (!game.shows(name)) return false;
      const auto bounds = game.node(name).worldBounds();
      return bounds.x >= 0 && bounds.maxX() <= engine::screenSize().width;
    };
    const float y = strip().table()->worldBounds().center().y;
    for (int drag = 0; drag < 8 && !isInView(); ++drag) {
      const bool isAhead = position * ActivityBaseView::kCellSize.width + strip().table()->offset().x > 0;
      game.drag({isAhead ? 500.f : 140.f, y}, {isAhead ? 140.f : 500.f, y});
    }
    game.advance(0.3);
    game.tap(name);
    game.advance(0.3);
  }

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
