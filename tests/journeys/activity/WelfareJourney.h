#pragma once

#include <string>

#include "client/model/player/Player.h"
#include "engine/text/TextNode.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "standin/player/Player.h"

namespace client {

// The welfare tabs of the activity hall, reached from the city by the bottom menu and the strip. Their
// pictures go to their own folder.
class WelfareJourney : public ActivityHallJourney {
protected:
  void shot(const std::string& name) {
    game.advance(0.6);
    game.picture("welfare/" + name);
  }
  void picture(const std::string& name) {
    game.advance(0.3);
    game.picture("welfare/" + name);
  }
  std::string textOf(const std::string& label) { return game.node<engine::TextNode>(label).text(); }
  // The client's purse agrees with the server's: a sync applied twice, or not at all, would show.
  void expectPurseAsOnServer() {
    EXPECT_EQ(player().getMoney(),
              game.serverPlayer().common().money() + game.serverPlayer().common().point());
    EXPECT_EQ(player().getCoin(), game.serverPlayer().common().coin());
  }
};

}  // namespace client
