/*
 * Opens the bag from the city, turns to its second tab and pictures the chosen slot with its
 * count.
 */
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/journey/City.h"

namespace client {
namespace {

TEST_F(PlayedFindingsJourney, TheChosenBagSlotShowsItsWholeCount) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_xingnang0");
  game.advance(0.5);
  game.tap("tab2");
  game.advance(0.3);
  picture("bag-chosen-chip");
}

}  // namespace
}  // namespace client
