#pragma once

#include <string>

#include "journeys/activity/ActivityHallJourney.h"

namespace client {

// The welfare tabs of the activity hall, reached from the city by the bottom menu and the strip. Their
// pictures go to their own folder.
class WelfareJourney : public ActivityHallJourney {
protected:
  void shot(const std::string& name) {
    game.advance(0.6);
    game.picture("welfare/" + name);
  }
};

}  // namespace client
