#include "journeys/played/PlayedFindingsJourney.h"

namespace client {
namespace {

// Four tabs are in view; the shop has more.
TEST_F(PlayedFindingsJourney, TheArrowOfTheShopsTabStripBringsTheNextTabsIntoView) {
  loginAs(players::veteran());
  game.tap("bottomEntry4");
  game.waitFor("ShopBaseView", 2);
  game.advance(1);
  EXPECT_FALSE(game.shows("tab5"));
  game.tap("spriteRight");
  game.advance(1);
  EXPECT_TRUE(game.shows("tab5"));
  picture("shop-tabs-turned");
  game.tap("tab5");
  game.advance(1);
  game.tap("spriteLeft");
  game.advance(1);
  EXPECT_TRUE(game.shows("tab1"));
}

}  // namespace
}  // namespace client
