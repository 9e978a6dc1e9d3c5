#pragma once

#include <string>
#include <vector>

#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/liveness/LivenessView.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The day's activity popup, opened from the city's activity icon. Its pages send nothing themselves.
class QuestJourneyLiveness : public support::Journey {
protected:
  // Points today and last week, and the boxes already taken, on top of the veteran.
  static players::Preset withPoints(int today, int lastWeek, std::vector<int> taken = {}) {
    return players::veteran().with([=](standin::Player& player) {
      auto& state = *player.daily().mutable_liveness();
      state.set_point(today);
      state.set_last_week_point(lastWeek);
      state.set_week_point(today);
      for (auto& award : *state.mutable_awrd_info()) {
        if (std::ranges::count(taken, award.award_id()) > 0) award.set_is_get(1);
      }
    });
  }

  void start(const players::Preset& preset) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  void openPopup() {
    game.tap("menu_liveness");
    game.advance(0.8);
  }

  LivenessView& popup() const { return game.node<LivenessView>("LivenessView"); }

  void picture(const std::string& name) {
    game.advance(0.5);
    game.picture("quest/liveness_" + name);
  }

  // Taps a button whose request the player waits for, until the spinner has gone.
  void submit(const std::string& button) {
    game.tap(button);
    game.waitUntil([] { return !runningScene().isLoading(); }, 1, "the reply");
    game.advance(0.1);
  }
};

}  // namespace client
