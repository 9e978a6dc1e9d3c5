#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/FreeMeal.h"
#include "client/view/activity/ActivityBonusArmyView.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

using support::StandinHost;

constexpr int64_t kHour = 3600;
// Lunch is served from 12:00 to 14:00; the server's day starts at 10:00.
constexpr int64_t kJustBeforeLunch = StandinHost::kStartTime + 2 * kHour - 60;

FreeMeal& meal() { return Activity::Instance().meal(); }

TEST_F(ActivityHallJourney, TheMealOpensWithItsWindowIsEatenOnceAndItsRedDotsClear) {
  game.server.setTime(kJustBeforeLunch);
  loginAs(support::players::fresh());
  openHall();
  auto* tab = game.find<ActivityBonusArmyView>();
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->isClaimable());
  EXPECT_EQ(game.server.countRequests<proto::AskForCanEatPatty>(), 1) << "only the login's, outside a window";
  picture("meal-before-lunch");

  // The window opens by the tab's own timer, without asking the server.
  game.advance(61);
  EXPECT_TRUE(tab->isClaimable());
  EXPECT_TRUE(meal().getIsCanEatPatty());
  EXPECT_EQ(game.server.countRequests<proto::AskForCanEatPatty>(), 1);
  picture("meal-served");

  game.tap("menu_fetch");
  waitForReply();
  EXPECT_EQ(game.server.countRequests<proto::EatPatty>(), 1);
  EXPECT_FALSE(tab->isClaimable());
  EXPECT_FALSE(meal().getIsCanEatPatty());
  EXPECT_FALSE(strip().getTipState(ActMenu::ARMY));
  picture("meal-eaten");

  // Back in the window after the meal: the server says no, and the tab says nothing.
  goHome();
  openHall();
  tab = game.find<ActivityBonusArmyView>();
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->isClaimable());
  EXPECT_FALSE(game.showsText(_tr("has award")));
  EXPECT_EQ(game.server.countRequests<proto::EatPatty>(), 1);

  // The hall is no framed screen, and the back key leaves it as it is; the tab's own back button returns to
  // the city that the hall was opened from.
  game.back();
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_CONTROLLER));
  EXPECT_EQ(game.find<ActivityBonusArmyView>(), tab);
  game.tap("btnMealBack");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  EXPECT_EQ(game.find<ActivityBonusArmyView>(), nullptr);
}

}  // namespace
}  // namespace client
