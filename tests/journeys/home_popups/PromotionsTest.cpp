/*
 * Checks the promotional popups of the home screen: the list shown at login, the notice board, the
 * first recharge and the holiday promotions. Popups with an entry in the city are opened through
 * openEntry, and the holiday ones are created directly. The tests then follow how a popup is left,
 * by a tap outside it, by its button or by a jump to another screen, and check that it is gone.
 * The last test repeats two large popups in other window sizes.
 */
#include "HomeJourneyPopups.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/GameData.h"
#include "client/view/activity/ActivityShootView.h"
#include "client/view/component/controls/RichText.h"
#include "client/view/home/popup/PopGuoqingView.h"
#include "client/view/home/popup/PopRebateCardView.h"
#include "client/view/home/popup/PopZhongqiuView.h"
#include "config/activity.pb.h"

namespace client {
namespace {

using namespace engine;

TEST_F(HomeJourneyPopups, TheActivityListShowsOnceAfterTheLogin) {
  // Logs in without start(), because the list that comes up at login is itself what the test looks
  // at.
  game.arriveAs(game.server.createAccount(players::veteran()));
  game.waitFor("ActivityPopList");
  game.advance(1);
  game.picture("home/login-activities");
  // The flag stays false while the list is open and turns true once the list has been left, here
  // through a banner.
  EXPECT_FALSE(gameData().getInitSysComplete());
  // The y axis points up, so the larger value is the banner higher in the list.
  EXPECT_GT(game.node("banner_5006").position().y, game.node("banner_5014").position().y);

  // The archery lottery's banner opens the hall on its tab.
  game.tap("banner_5014");
  game.advance(1);
  EXPECT_NE(game.find<ActivityShootView>(), nullptr);
  EXPECT_FALSE(game.shows("ActivityPopList"));
  EXPECT_TRUE(gameData().getInitSysComplete());

  // The city is entered again, as after any other screen, but in the same login: no tap in the city leads
  // back into it.
  navigator().go(route::Home{});
  game.advance(2);
  EXPECT_FALSE(game.shows("ActivityPopList"));
}

TEST_F(HomeJourneyPopups, TheNoticeBoardKeepsLongRulesBehindAButton) {
  start();
  openEntry("ActList");
  EXPECT_EQ(game.textOf("label_title"), "群雄演武");
  EXPECT_TRUE(game.shows("rules"));
  EXPECT_FALSE(game.shows("bn_rule"));

  // This activity has long rules: they start hidden, and bn_rule shows them and hides them again.
  game.tapText("累计充值");
  EXPECT_FALSE(game.shows("rules"));
  game.tap("bn_rule");
  EXPECT_TRUE(game.node<RichText>("rules").drawnText().starts_with("1. "));
  game.picture("home/notice-board");
  game.tap("bn_rule");
  EXPECT_FALSE(game.shows("rules"));
  game.tapAt(kOutside);
  EXPECT_FALSE(game.shows("HomeActView"));
}

TEST_F(HomeJourneyPopups, RulesTooLongForTheBoardScrollFromTheirTop) {
  start();
  // The schedule hands its rows out as const, so the cast lets the test lengthen the rules in
  // place. That has to happen before the popup opens and reads them.
  auto& row = const_cast<cfg::ActivityConfig&>(*Activity::Instance().schedule().getHomeActData().front());
  row.set_showrule(1);
  for (int line = 0; line < 30; ++line) row.mutable_rule()->append("\n军令如山");
  openEntry("ActList");
  const Node& rules = game.node("rules");
  // Text taller than the board has to begin at its top edge, not its middle or end. The position
  // is noted before the drag to measure how far the text then moves.
  const float top = rules.worldBounds().maxY();
  EXPECT_NEAR(top, rules.parent()->worldBounds().maxY(), 0.5);
  game.drag(*rules.parent(), {0, 100});
  // The drag covers 100, and 50 is asked for, which leaves slack for how the scrolling takes up
  // the movement.
  EXPECT_GT(rules.worldBounds().maxY(), top + 50);
  game.picture("home/notice-board-long-rules");
}

TEST_F(HomeJourneyPopups, TheFirstRechargeLeadsToTheStore) {
  start();
  openEntry("FirstCharge");
  game.picture("home/first-recharge");
  game.tap("bn_charge");
  EXPECT_FALSE(game.shows("HomeActFirstCharge"));
  game.waitFor("ShopPayView", 2);
}

TEST_F(HomeJourneyPopups, HolidayPromotionsFollowTheChannelAndCloseInTheirOwnWays) {
  start();
  const auto picture = [this](const std::string& name) {
    game.advance(3);
    game.picture("home/promotion-" + name);
  };
  // Which promotion shows is the channel's, so none waits behind a tap in the city.
  runningScene().addChildView(PopGuoqingView::create(true));
  picture("national-day");
  game.tapAt(kOutside);
  EXPECT_FALSE(game.shows("PopGuoqingView"));

  ModalPopup::open<PopRebateCardView>(false);
  picture("rebate-card");
  EXPECT_TRUE(game.shows("sprite_tip2"));
  // Unlike the popup before, this one must stay open after a tap outside, since its own button is
  // tapped next and is what closes it.
  game.tapAt(kOutside);
  game.tap("bn_charge");
  EXPECT_FALSE(game.shows("PopRebateCardView"));

  ModalPopup::open<PopZhongqiuView>();
  picture("mid-autumn");
  game.tapAt(kOutside);
  game.tap("bn_enter");
  EXPECT_FALSE(game.shows("PopZhongqiuView"));

  game.channels.downloadChannel = "";
  EXPECT_FALSE(PopGuoqingView::create(true));
}

TEST_F(HomeJourneyPopups, TheLargePopupsFitTheOtherScreens) {
  for (const auto& [suffix, window] :
       {std::pair("-tall", Size(640, 1136)), std::pair("-wide", Size(720, 960))}) {
    // The window size is set before start(), so that the login and the popups after it are laid
    // out for that size. Each round logs in with a new account.
    game.window = window;
    start();
    for (const std::string entry : {"bn_serverOpen", "DaySurprise"}) {
      openEntry(entry);
      game.picture((entry == "DaySurprise" ? "home/day-surprise" : "home/missions") + std::string(suffix));
      game.tap("bn_close");
    }
  }
}

}  // namespace
}  // namespace client
