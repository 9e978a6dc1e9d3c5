/*
 * Follows the mission popup behind bn_serverOpen: its days, its tabs, the rewards of its missions
 * and the half-price offer on tab4. Missions are fulfilled by playing, for example through the
 * hall's sign-in or a ladder fight, and the popup is then opened again to read the progress. The
 * account's age given to start() decides which days are open. Tests of late or refused replies
 * hold them on the server and compare the client's missions() and player() once they are released.
 */
#include "HomeJourneyPopups.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityMissions.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/home/popup/ActivityMissionView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/TableView.h"
#include "protocol/activity.pb.h"
#include "support/journey/City.h"

namespace client {
namespace {

ActivityMissions& missions() { return Activity::Instance().missions(); }

// By the city's bottom menu to the hall, where the day is signed in, and back to the city.
void signInToday(support::Game& game) {
  support::signInOnTheHall(game);
  game.tap("btnHome");
  game.waitForHome();
}

TEST_F(HomeJourneyPopups, AMissionLeadsAwayAndBackThenPaysAndTheOfferSellsOnce) {
  start(players::fresh().atLevel(5));
  openEntry("bn_serverOpen");
  EXPECT_FALSE(game.shows("btnHome"));
  EXPECT_EQ(game.textOf("label_leftTime"), _tr("day %{count}", {{"count", 6}}));
  // Day 2 is not open for a new account, so the tap gives a message and day 1 stays selected.
  game.tap("bn_day2");
  EXPECT_TRUE(game.showsText(_tr("act_open_after_%{day}", {{"day", 2}})));
  EXPECT_TRUE(game.shows("sprite_day1"));

  game.tap("tab2");
  EXPECT_EQ(game.textOf("label_progress"), "(0/3)");
  // The mission leads to the place where it is fulfilled. Going back from there has to bring the
  // popup up again without a tap on its entry.
  game.tap("gotoCallback");
  game.advance(2);
  ASSERT_TRUE(game.shows("ScenarioDialogView"));
  game.tapAt({320, 480});
  game.advance(2);
  game.tap("btnBack");
  game.waitFor("ActivityMissionView");

  // The sign-in mission leads to the hall's sign-in, where the day is signed; the city leads back.
  game.tap("tab1");
  EXPECT_EQ(game.textOf("label_progress"), "(0/1)");
  game.tap("gotoCallback");
  game.waitFor("ActivitySignInView", 3);
  support::takeTodaysSignIn(game);
  game.tap("btnHome");
  game.waitForHome();
  openEntry("bn_serverOpen");
  game.waitFor("ActivityMissionView");
  EXPECT_EQ(game.textOf("label_progress"), "(1/1)");

  const int64_t gold = player().getMoney();
  game.tap("fetchCallback");
  EXPECT_EQ(player().getMoney(), gold + 50);
  EXPECT_TRUE(game.shows("sprite_finish"));

  game.tap("tab4");
  game.advance(3);
  game.picture("home/missions-half-price");
  game.tap("bn_buy");
  // The mission paid 50 and the offer costs 100, so the player ends 50 below the amount noted
  // before the claim.
  EXPECT_EQ(player().getMoney(), gold - 50);
  EXPECT_FALSE(isEnabled("bn_buy"));

  // Claiming and buying may have raised tip updates too, so the count starts again to cover the
  // closing alone.
  tipUpdates = 0;
  game.tap("bn_close");
  EXPECT_EQ(tipUpdates, 1);
  EXPECT_TRUE(game.shows("btnHome"));
}

TEST_F(HomeJourneyPopups, DotsMarkTheOpenDaysAndTabsWithSomethingToClaim) {
  // Two days signed in, a day apart.
  start(players::veteran(), 2);
  signInToday(game);
  // The second sign-in needs a new day on the server, and the advance lets the client notice it.
  game.server.skip(base::kDay);
  game.advance(1);
  signInToday(game);
  openEntry("bn_serverOpen");
  EXPECT_FALSE(game.shows("tip_day1"));
  EXPECT_TRUE(game.shows("tip_day2"));
  EXPECT_FALSE(game.shows("tip_day7"));
  EXPECT_TRUE(game.node<TabControlItem>("tab2").isTipVisible());
  game.tap("tab2");
  // Looking at the tab is enough to clear its tip. The reward is claimed only afterwards.
  EXPECT_FALSE(game.node<TabControlItem>("tab2").isTipVisible());
  game.tap("fetchCallback");
  game.advance(3);
  game.picture("home/missions");

  // The account was 2 days and a minute old at login. One more day and these three and a half make
  // 6 days, 12 hours and a minute, so just under 11:59 of the seven days is left; the prefix
  // leaves the last minutes open.
  game.server.skip(3 * base::kDay + 12 * base::kHour);
  game.advance(2);
  EXPECT_TRUE(game.textOf("label_leftTime").starts_with("11:5"));
  game.tap("bn_day7");
  game.tap("tab2");
  game.picture("home/missions-last-day");
}

TEST_F(HomeJourneyPopups, TheMissionListHearsATouchBeforeItsRewardsSoADragOpensNoTooltip) {
  start(players::fresh().atLevel(5));
  openEntry("bn_serverOpen");
  const engine::Node& list = *game.node("node_container").children().front();
  const engine::Node& rewards = game.node("rewards");
  // Presses without lifting, to read who would receive the touch and in which order. The cancel
  // takes the finger away before the drag and the tap below make touches of their own.
  auto& finger = engine::TouchDispatcher::Instance();
  finger.press(game.spotOn(rewards));
  const auto claimants = finger.claimants();
  finger.cancel();
  ASSERT_FALSE(claimants.empty());
  EXPECT_EQ(claimants.front(), &list) << support::sight::describe(*claimants.front()) << " hears it first";

  game.drag(rewards, {0, 100});
  game.advance(1);
  // The drag started on the rewards but belongs to the list, so no tooltip opens. A plain tap on
  // the same node does open one.
  EXPECT_FALSE(game.find<TipsInfo>());
  game.tap(rewards);
  EXPECT_TRUE(game.find<TipsInfo>());
}

// The offer's icon is the shared item icon, which answers a touch as it begins, with the finger still down.
TEST_F(HomeJourneyPopups, TheHalfPriceItemTellsWhatItIsAsSoonAsItIsTouched) {
  start(players::fresh().atLevel(5));
  openEntry("bn_serverOpen");
  game.tap("tab4");
  game.advance(3);
  // Finds the icon by the start of its name and its place under node_icon, so the test need not
  // know which item is on offer. The size is asserted first because front() on an empty result is
  // undefined.
  const auto pictures = support::sight::byProminence([&](const engine::Node& node) {
    return node.name().starts_with("item_") && node.isWithin(game.node("node_icon"));
  });
  ASSERT_EQ(pictures.size(), 1u);
  // The checks run inside the callback, while the finger is still down; after the hold they would
  // not tell a touch from a finished tap.
  game.hold(*pictures.front(), 0.5, [&] {
    EXPECT_TRUE(game.find<TipsInfo>()) << "the tip shows before the finger lifts";
    game.picture("home/missions-half-price-tip");
  });
}

TEST_F(HomeJourneyPopups, ARefusedPurchaseGivesNothingAndCanBeTriedAgain) {
  start();
  openEntry("bn_serverOpen");
  game.tap("tab4");
  // With the replies held, the gold vanishes on the server before the client hears of it. The
  // client still sends the purchase, and the server refuses it.
  game.server.holdReplies();
  game.editPlayer([](standin::Player& player) { player.common().set_money(0); });
  game.tap("bn_buy");
  releaseReplies();
  EXPECT_FALSE(missions().getActMissDisCountBuyFlag(1));

  game.tap("bn_buy");
  // The count is still 1: the client now knows that it has no gold, so the second tap sends
  // nothing.
  EXPECT_EQ(game.server.countRequests<proto::ReqGetOddsAward>(), 1);
  if (game.showsText(_tr("cancel"))) game.tapText(_tr("cancel"));
  // Exactly the price, so the purchase succeeds and leaves 0.
  game.editPlayer([](standin::Player& player) { player.common().set_money(100); });
  game.tap("bn_buy");
  EXPECT_TRUE(missions().getActMissDisCountBuyFlag(1));
  EXPECT_EQ(player().getMoney(), 0);
}

TEST_F(HomeJourneyPopups, LateRepliesMarkWhatWasAskedForEvenWithoutThePopup) {
  start(players::veteran(), 1);
  signInToday(game);
  const int64_t gold = player().getMoney();
  openEntry("bn_serverOpen");
  game.tap("tab4");
  tapAndOutwait("bn_buy");
  // Moves to the offer of day 2 while the reply for day 1 is still out. The reply has to mark the
  // day that was asked for, not the one on show, so the button for day 2 stays enabled.
  game.tap("bn_day2");
  game.tap("tab4");
  releaseReplies();
  EXPECT_TRUE(missions().getActMissDisCountBuyFlag(1));
  EXPECT_FALSE(missions().getActMissDisCountBuyFlag(2));
  EXPECT_TRUE(isEnabled("bn_buy"));

  game.tap("bn_day1");
  tapAndOutwait("fetchCallback");
  game.tap("bn_close");
  releaseReplies();
  // The offer took 100 and the late mission reward gave 50, though the popup was closed before the
  // reward arrived.
  EXPECT_EQ(player().getMoney(), gold - 100 + 50);
  EXPECT_TRUE(missions().getActMissionByDay(1)[0][0]->isTaken());
}

// The ladder gives a newcomer the place below the lowest, and a won fight the place of the one beaten.
TEST_F(HomeJourneyPopups, ALadderMissionCountsAPlaceWhereSmallerIsBetter) {
  start(players::veteran(), 3);
  runningScene().getDisplayContainer().removeAllChildren();
  support::fightOnTheLadder(game);
  int64_t place = 0;
  // Nothing is changed here; the edit is a way to read the place that the server recorded.
  game.editPlayer([&place](standin::Player& player) { place = player.deeds().progress(cfg::LADDER_PLACE); });
  // The place must meet the goal of 25 and miss that of 10, or the three progress texts below
  // would not cover both cases.
  ASSERT_GT(place, 10);
  ASSERT_LE(place, 25);
  game.tap("closeHandler");
  game.waitForHome();

  openEntry("bn_serverOpen");
  game.tap("bn_day4");
  game.tap("tab3");
  // A goal that is met shows as full, whatever the place. One that is missed shows the place
  // itself, so place 18 would read (18/10).
  EXPECT_EQ(game.textOf("label_progress", 0), "(50/50)");
  EXPECT_EQ(game.textOf("label_progress", 1), "(25/25)");
  EXPECT_EQ(game.textOf("label_progress", 2), fmt::format("({}/10)", place));
  EXPECT_TRUE(game.shows("menu_fetch"));
  game.advance(2);
  game.picture("home/missions-ladder");
}

}  // namespace
}  // namespace client
