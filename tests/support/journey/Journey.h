#pragma once

#include <gmock/gmock.h>

#include "support/journey/Game.h"

namespace support {

// A test that plays the game: `game.loginAs(players::fresh()); game.tap("flag_1");`
class Journey : public testing::Test, public base::Owner {
protected:
  Game game;
};

}  // namespace support

namespace players = support::players;
