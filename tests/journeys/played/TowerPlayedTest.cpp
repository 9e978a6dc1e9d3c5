/*
 * Enters the tower from the city as a veteran and checks that the floor label shows the tower
 * model's number and that both labels stay clear of the title above them.
 */
#include "client/model/tower/Bable.h"
#include "client/view/tower/BableView.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/journey/City.h"

namespace client {
namespace {

TEST_F(PlayedFindingsJourney, TheTowersFloorNumberAndResetsShowBelowTheTitle) {
  loginAs(players::veteran());
  support::tapBuilding(game, "sprite_tongtianta0");
  game.waitFor("BableView");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  const auto& screen = game.node<BableView>("BableView");
  EXPECT_EQ(game.textOf("labelFloor"), std::to_string(Bable::Instance().getBableInfo()->bable_id()));
  for (const char* name : {"labelFloor", "labelResets"}) {
    const engine::Rect bounds = game.node(name).worldBounds();
    // As y grows upwards, y plus height is a label's top edge, which may touch the eave but not
    // pass it.
    EXPECT_LE(bounds.y + bounds.height, screen.getEaveBottomPositionY()) << name << " lies under the title";
  }
  picture("tower");
}

}  // namespace
}  // namespace client
