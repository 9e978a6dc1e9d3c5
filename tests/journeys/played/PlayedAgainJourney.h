#pragma once

#include "journeys/played/PlayedFindingsJourney.h"

namespace client {

// The second long play of the whole game, as a new player and as a veteran: pictures under
// build/screens/played-again/.
class PlayedAgainJourney : public PlayedJourney {
protected:
  PlayedAgainJourney() : PlayedJourney("played-again") {}
};

}  // namespace client
