#include "client/controller/home/HomeController.h"
#include "client/model/Navigator.h"
#include "client/model/hub/Navigation.h"
#include "client/view/activity/ActivityBonusArmyView.h"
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

  // From the city, the boss tab refused leaves the city in charge. The city's own boss icon waits for the
  // same level, so the road that every way in takes is called here.
  goHome();
  const auto* city = ControllerFactory::Instance().getCurController<HomeController>();
  ASSERT_NE(city, nullptr);
  EXPECT_FALSE(entryActView(ActMenu::BOSS));
  EXPECT_EQ(ControllerFactory::Instance().getCurController<HomeController>(), city);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  EXPECT_NE(gameData().lastViewType().type, ViewType::activity);
}

TEST_F(ActivityHallJourney, TheMealsBannerAfterTheLoginOpensTheHallOnItsTab) {
  game.arriveAs(game.server.createAccount(support::players::fresh()));
  game.waitFor("ActivityPopList");
  game.advance(1);
  // The meal's banner is the last of the list.
  game.drag(game.node("banner_5001"), {0, 300});
  picture("login-banners");
  game.tap("banner_5005");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("ActivityPopList"));
  ASSERT_NE(hall(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::ARMY);
  EXPECT_NE(game.find<ActivityBonusArmyView>(), nullptr);
  EXPECT_EQ(gameData().lastViewType().type, ViewType::activity);
}

}  // namespace
}  // namespace client
