#include "client/model/friend/Friend.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/journey/City.h"

namespace client {
namespace {

// The friend count stands clear of its caption. A friend tab with nobody on it shows the empty-list picture,
// not a blank parchment, also once its last applicant is answered.
TEST_F(PlayedFindingsJourney, AFriendTabWithNobodyOnItSaysSo) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_haoyou0");
  game.waitFor("FrindMenuView", 2);
  game.advance(1);
  EXPECT_TRUE(game.shows("spriteEmpty")) << "a veteran without friends";
  const engine::Rect caption = game.node("label_caption").worldBounds();
  EXPECT_GE(game.node("label_count").worldBounds().x, caption.x + caption.width)
      << "the count covers the colon";
  picture("friends-nobody");

  game.tap("tab2");
  game.advance(1);
  EXPECT_FALSE(game.shows("spriteEmpty")) << "three players ask";
  game.tap("bn_accept");
  game.waitUntil([] { return Friend::Instance().getFriendCount() == 1; }, 2, "the new friend");
  for (int left = 2; left > 0; --left) {
    game.advance(0.5);
    EXPECT_FALSE(game.shows("spriteEmpty"));
    game.tap("bn_refuse");
  }
  game.advance(0.5);
  EXPECT_TRUE(game.shows("spriteEmpty")) << "every applicant is answered";
  picture("friends-applications-answered");

  game.tap("tab1");
  game.advance(1);
  EXPECT_FALSE(game.shows("spriteEmpty"));
}

}  // namespace
}  // namespace client
