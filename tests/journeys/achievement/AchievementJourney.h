#pragma once

#include <string>

#include "client/model/achievement/Achievement.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The achievement screen, entered from the city's achievement building. Its views send nothing themselves.
class QuestJourneyAchievement : public support::Journey {
protected:
  void start(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  void openScreen() {
    auto& building = *game.node("HomeView").find("sprite_chengjiu0");
    game.tapAt(building.worldBounds().center());
    game.waitFor("AchievementView", 2);
    game.advance(0.5);
  }

  static Achievement& model() { return Achievement::Instance(); }

  void picture(const std::string& name) {
    game.advance(0.5);
    game.picture("quest/achievement_" + name);
  }

  // Taps a button whose request the player waits for, until the spinner has gone.
  void submit(const engine::Node& button) {
    game.tap(button);
    game.waitUntil([] { return !runningScene().isLoading(); }, 1, "the reply");
    game.advance(0.1);
  }
};

}  // namespace client
