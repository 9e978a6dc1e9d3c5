#pragma once

#include <string>

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "support/journey/Journey.h"

namespace client {

// What a player met on a second long play of the whole game, each seen again the way it was met: reached by
// taps, with its picture under build/screens/played-again/.
class PlayedAgainJourney : public support::Journey {
protected:
  void loginAs(const support::players::Preset& preset) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("played-again/" + name);
  }
};

}  // namespace client
