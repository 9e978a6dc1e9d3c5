#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "journeys/activity/ActivityHallJourney.h"

namespace client {
namespace {

TEST_F(ActivityHallJourney, TheBottomMenuOpensTheHallOnTheMealAndAClosedTabKeepsTheTabThatShows) {
  loginAs(support::players::fresh());
  openHall();
  ASSERT_NE(hall(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::ARMY);
  picture("hall-strip");

  // The world boss waits for level 20: the toast, and nothing else changes.
  const auto* tab = hall()->currentTab();
  const auto record = gameData().lastViewType();
  tapTab(ActMenu::BOSS);
  EXPECT_TRUE(game.showsText(checkGate(Feature::WorldBoss).reason));
  EXPECT_EQ(hall()->currentTab(), tab);
  EXPECT_EQ(selectedMenu(), ActMenu::ARMY);
  EXPECT_EQ(gameData().lastViewType(), record);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_CONTROLLER));
}

}  // namespace
}  // namespace client
