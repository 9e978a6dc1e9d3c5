#pragma once

#include <string>
#include <utility>

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "support/journey/Journey.h"

namespace client {

// What a player met when playing the whole game through, each seen again the way it was met: reached by
// taps, with its picture under build/screens/<folder>/.
class PlayedJourney : public support::Journey {
protected:
  explicit PlayedJourney(std::string folder) : folder_(std::move(folder)) {}

  void loginAs(const support::players::Preset& preset) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture(folder_ + "/" + name);
  }

private:
  std::string folder_;
};

// The first long play, pictures under build/screens/played/.
class PlayedFindingsJourney : public PlayedJourney {
protected:
  PlayedFindingsJourney() : PlayedJourney("played") {}
};

}  // namespace client
