#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/FreeMeal.h"
#include "client/view/activity/ActivityBonusArmyView.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "protocol/activity.pb.h"
#include "standin/activities.pb.h"
#include "standin/player/Player.h"

namespace client {
namespace {

using support::StandinHost;

constexpr int64_t kHour = 3600;
// Lunch is served from 12:00 to 14:00; the server's day starts at 10:00.
constexpr int64_t kJustBeforeLunch = StandinHost::kStartTime + 2 * kHour - 60;
constexpr int64_t kInLunch = kJustBeforeLunch + 120;
// Dinner is served from 18:00 to 20:00.
constexpr int64_t kInDinner = StandinHost::kStartTime + 8 * kHour + 60;
constexpr int kLunch = 5;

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

// The claim's question stands until the tab asks again: the game's own question at a reconnection, answered
// "Ok" in the next window, eats that meal too.
TEST_F(ActivityHallJourney, AfterAClaimAReconnectionInTheNextWindowEatsItsMealAtOnce) {
  game.server.setTime(kInLunch);
  loginAs(support::players::fresh());
  openHall();
  auto* tab = game.find<ActivityBonusArmyView>();
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->isClaimable());
  game.tap("menu_fetch");
  waitForReply();
  ASSERT_EQ(game.server.countRequests<proto::EatPatty>(), 1);

  game.server.setTime(kInDinner);
  game.server.dropConnections();
  game.waitUntil([] { return net().isConnected && !runningScene().isLoading(); }, 10, "the reconnection");
  game.waitUntil([&] { return game.server.countRequests<proto::EatPatty>() == 2; }, 2, "the dinner");
  game.advance(0.5);
  EXPECT_EQ(game.serverPlayer().part<record::Meals>().eaten_size(), 2);
  EXPECT_EQ(game.find<ActivityBonusArmyView>(), tab);
  EXPECT_FALSE(tab->isClaimable());
  picture("meal-dinner-eaten-at-reconnection");
}

// What the player sees when the meal was eaten elsewhere: before the claim's question, or between the
// question and the meal.
class ActivityHallJourneyMealRefused : public ActivityHallJourney, public testing::WithParamInterface<int> {};

TEST_P(ActivityHallJourneyMealRefused, AMealEatenElsewhereToastsWhyAndGivesNothing) {
  const struct {
    const char* name;
    bool whileAsking;  // Eaten after the server answered "Ok" to the question.
    const char* toast;
    int meals;  // Asked for.
  } cases[] = {
      {"has-award", false, "has award", 0},
      {"no-right", true, "can not fetch award", 1},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  game.server.setTime(kInLunch);
  loginAs(support::players::fresh());
  openHall();
  auto* tab = game.find<ActivityBonusArmyView>();
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->isClaimable());
  const int64_t stamina = game.serverPlayer().daily().spirit().current();
  const auto eatElsewhere = [](standin::Player& player) { player.part<record::Meals>().add_eaten(kLunch); };

  if (each.whileAsking) {
    game.server.holdReplies();
    game.tap("menu_fetch");
    game.advance(0.1);
    game.editPlayer(eatElsewhere);
    game.server.releaseReplies();
  } else {
    game.editPlayer(eatElsewhere);
    game.tap("menu_fetch");
  }
  game.waitUntil([] { return !runningScene().isLoading(); }, 3, "the replies");
  EXPECT_TRUE(game.showsText(_tr(each.toast)));
  picture("meal-refused-" + std::string(each.name));
  EXPECT_EQ(game.server.countRequests<proto::EatPatty>(), each.meals);
  EXPECT_EQ(game.serverPlayer().daily().spirit().current(), stamina);
  EXPECT_FALSE(meal().getIsCanEatPatty());
}
INSTANTIATE_TEST_SUITE_P(Refusals, ActivityHallJourneyMealRefused, testing::Values(0, 1));

}  // namespace
}  // namespace client
