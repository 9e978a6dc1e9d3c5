/*
 * Checks what the scene lays over whatever screen is open: the request spinner, reconnect and
 * logout popups, masks, toasts and the notice ticker. A test posts an event or changes the server,
 * moves the game's clock on, then looks for texts or named children of the scene. Tests that end
 * the session must first register BareLogin, because start() adds no controller for the Login
 * route. Most waits sit just before or after a deadline, so changing one can empty the check
 * beside it.
 */
#include "FrameJourney.h"
#include "client/common/EventType.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/model/notice/Notice.h"
#include "client/model/package/Package.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/scene/Loading.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/component/toast/Toast.h"
#include "client/view/notice/NoticeView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "shell/account/GameEntry.h"

namespace client {
namespace {

using engine::notifications;
using engine::screenCenter;

// Looks at the scene's direct children and not deeper, so a node counts while it hangs on the
// scene itself.
int countInScene(std::string_view name) {
  return std::ranges::count(runningScene().children(), name, &engine::Node::name);
}

// Stands in for the login screen.
struct BareLogin : BaseController {
  // Keeps the route's logout flag for isLoggedOut() and hides the bars, which is why the home
  // button disappears after a logout.
  void enter(const route::Login& route) {
    BaseController::enter();
    endsSession = route.logout;
    runningScene().replaceView(engine::make<engine::Node>(), {.hideBars = true});
  }
  bool endsSession = false;
};

// False while another controller is current, and also when the login screen was reached without
// the logout flag.
bool isLoggedOut() {
  const auto* login = ControllerFactory::Instance().getCurController<BareLogin>();
  return login && login->endsSession;
}

TEST_F(FrameworkJourney, AnUnansweredRequestBlocksTheScreenAndTimesOutAfterFifteenSeconds) {
  start();
  prompts().showLoading();
  game.advance(10);
  // The second request restarts the fifteen seconds. The check 14.5 seconds later is 24.5 after
  // the first request, which would have run out long before; 1.2 more passes the limit at 15.7.
  prompts().showLoading();
  // The touch goes to a place on the screen, not to the named button, because the spinner covers
  // the button and has to swallow it.
  game.tapAt(game.node("btnHome").worldBounds().center());
  EXPECT_TRUE(navigator().isOn(ControllerType::BAG_CONTROLLER));
  game.picture("framework/request-spinner");

  game.advance(14.5);
  EXPECT_FALSE(game.showsText(_tr("connect_timeout")));
  game.advance(1.2);
  EXPECT_TRUE(game.showsText(_tr("connect_timeout")));
  EXPECT_FALSE(runningScene().isLoading());
  game.picture("framework/request-timeout");
}

TEST_F(FrameworkJourney, ALostConnectionIsRetriedWhenThePlayerAsks) {
  start();
  notifications().post(EventType::RECONNETING);
  notifications().post(EventType::RECONNETING);
  // Two events in a row must share one mask, or one would be left behind to block the screen.
  EXPECT_EQ(countInScene("Mask"), 1);
  game.advance(11);
  game.picture("framework/reconnecting");
  EXPECT_TRUE(game.find<Loading>());

  game.server.stop();
  game.waitForText(_tr("network_error_pls_retry"), 60);
  game.advance(1);
  EXPECT_FALSE(game.find<Loading>());
  // A touch beside the popup must not dismiss it: the confirm button is still needed below.
  game.tapAt({5, 500});
  game.picture("framework/reconnect-failed");

  // The server is up again before the player confirms, so this attempt can succeed.
  game.server.start();
  game.tapText("确定");
  game.waitUntil([&] { return net().isConnected && !game.find<Loading>(); });
}

TEST_F(FrameworkJourney, AfterThreeFailedReconnectsThePlayerMayGoBackToTheLoginScreen) {
  start();
  ControllerFactory::Instance().add<BareLogin, route::Login>();
  game.server.stop();
  // Runs twice, for the first two failures, each confirmed to start another attempt. The third
  // failure is awaited after the loop and is the first to offer the way back. The second after
  // each confirmation gives the old popup time to go, since the next wait looks for the same text.
  for (int attempt = 1; attempt < 3; ++attempt) {
    game.waitForText(_tr("network_error_pls_retry"), 60);
    game.advance(1);
    EXPECT_FALSE(game.showsText(_tr("reconnect_give_up")));
    game.tapText("确定");
    game.advance(1);
  }
  game.waitForText(_tr("reconnect_give_up"), 60);
  game.advance(1);
  game.picture("framework/reconnect-way-back");
  game.tapText(_tr("reconnect_give_up"));
  game.advance(1);
  EXPECT_TRUE(isLoggedOut());
  EXPECT_FALSE(game.find<Loading>());
  EXPECT_FALSE(game.showsText(_tr("network_error_pls_retry")));
  // Giving up ends the session but keeps the account registered, and no reconnect may go on behind
  // the login screen.
  EXPECT_TRUE(gameData().getCurrentAccount().getIsRegisted());
  EXPECT_FALSE(net().isTryingReconnect);
}

TEST_F(FrameworkJourney, ALostConnectionIsReportedAboveAnOpenCard) {
  start();
  engine::make<OrbitCard>(package().getAllCards().front())->show();
  notifications().post(EventType::RECONNECT_FAILED);
  game.advance(1);
  game.picture("framework/reconnect-failed-over-card");
  // The last text stands for the uppermost one, so the popup's title has to come after everything
  // written on the card.
  EXPECT_EQ(game.texts().back(), _tr("pop_notice"));
}

TEST_F(FrameworkJourney, ALoginElsewhereEndsTheSessionAndSaysWhy) {
  start();
  ControllerFactory::Instance().add<BareLogin, route::Login>();
  prompts().alert("旧的弹窗");
  // An open card, or a screen that waits, must not keep the popup from its tap.
  Mask::show({.opacity = 0, .priority = -1131});
  game.server.logInElsewhere(game.account());
  game.waitForText(_tr("account_force_offline"));
  game.advance(1);
  // The session ends before the player answers the popup; confirming it then quits the game.
  EXPECT_TRUE(isLoggedOut());
  EXPECT_FALSE(game.showsText("旧的弹窗"));
  EXPECT_FALSE(game.shows("btnHome"));
  EXPECT_FALSE(game.find<Loading>());
  game.picture("framework/forced-logout");
  game.tapText("确定");
  EXPECT_TRUE(engine::Director::Instance().isQuitting());
}

TEST_F(FrameworkJourney, ThePlayersOwnLogoutIsQuietAndKeepsALoginScreenThatShows) {
  start();
  ControllerFactory::Instance().add<BareLogin, route::Login>();
  int resets = 0;
  // Observed before the first logout, so that the count covers both posts.
  notifications().observe(kResetLoginView, this, [&] { ++resets; });
  notifications().post(Account::kQuietLogout);
  EXPECT_TRUE(isLoggedOut());

  const auto* login = runningScene().getCurrentView();
  notifications().post(Account::kQuietLogout);
  // Compares addresses: a second logout that built the login screen again would put another node
  // here.
  EXPECT_EQ(runningScene().getCurrentView(), login);
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(game.showsText(_tr("account_force_offline")));
}

TEST_F(FrameworkJourney, ANewVersionLeadsToTheChannelsOwnLoginWindow) {
  // Nobody is handed this entry, so it is the base class that makes it known, and it has to live
  // until the window has been opened.
  struct : shell::GameEntry {
    void gotoLoginWin() override { ++opened; }
    int opened = 0;
  } entry;
  start();
  game.channels.loginChannel = "uc";
  ControllerFactory::Instance().add<BareLogin, route::Login>();
  notifications().post(EventType::CLIENT_VERSION_CHANGED);
  game.advance(1);
  game.picture("framework/new-version");
  game.tapText("确定");
  EXPECT_TRUE(isLoggedOut());
  game.advance(1.7);
  // The login window opens between 1.7 and 2.2 seconds after the confirmation, and once.
  EXPECT_EQ(entry.opened, 0);
  game.advance(0.5);
  EXPECT_EQ(entry.opened, 1);
}

TEST_F(FrameworkJourney, OverlappingLevelUpsEachClearUpAfterThemselves) {
  start();
  notifications().post(EventType::PLAYER_LEVEL_UP);
  game.advance(0.5);
  game.picture("framework/level-up");
  game.advance(0.5);
  notifications().post(EventType::PLAYER_LEVEL_UP);
  game.advance(1.5);
  // The first animation is 2.5 seconds old here and gone, the second 1.5 and still running. If the
  // first cleared up by name, it could take the second with it. One second later the second has
  // gone too, with its particles.
  EXPECT_EQ(countInScene("LevelUpAnimation"), 1);
  game.advance(1);
  EXPECT_EQ(countInScene("LevelUpAnimation") + countInScene("levelUpParticles"), 0);
}

TEST_F(FrameworkJourney, AMaskMayBeRemovedWhenItIsLongGone) {
  start();
  Mask::Handle mask = Mask::show();
  mask.remove();
  mask.remove();
  // The frame in between lets the mask really go, so the later remove() and hide() meet a handle
  // whose node no longer exists.
  game.advance(0.1);
  mask.remove();
  mask.hide();
  EXPECT_EQ(countInScene("Mask"), 0);
}

TEST_F(FrameworkJourney, EachToastLeavesInItsOwnTime) {
  start();
  int ends = 0;
  Toast::showStringWithEndAction("获得%d个宝箱", screenCenter(), {this, [&] { ++ends; }}, 3);
  game.advance(1);
  prompts().toast("这条消息很长很长，一行写不下，所以它会从自己的位置往下延伸", Prompts::Place::Low);
  EXPECT_TRUE(game.showsText("获得3个宝箱"));
  game.picture("framework/toast-text");
  game.advance(1.6);
  // The first toast lasts between 2.6 and 2.8 seconds, and its end action runs once. The second
  // started a second later, so it is still there at 2.8 and gone at 3.8.
  EXPECT_EQ(ends, 0);
  game.advance(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(countInScene("Toast"), 1);
  game.advance(1);
  EXPECT_EQ(countInScene("Toast"), 0);

  // Neither an empty text nor an icon without a picture may leave a toast. The missing icon is
  // logged as an error, which is expected and so taken from the log.
  prompts().toast("");
  Toast::showIconNum({.text = "+1", .icon = 3999999});
  EXPECT_EQ(countInScene("Toast"), 0);
  std::ignore = game.log().takeError("3999999");
}

TEST_F(FrameworkJourney, GainsFloatOneAfterAnotherEvenAcrossAChangeOfScreen) {
  start();
  prompts().floatGains({GainedItem::picture(resource_icon::kCoin, 1200),
                        GainedItem::picture(resource_icon::kMoney, 50),
                        GainedItem::picture(resource_icon::kSpirit, 5)});
  // The first gain appears at once and the others wait their turn. They still arrive after the
  // move to the home screen, because toasts hang on the scene and not on the view that is
  // replaced.
  EXPECT_EQ(countInScene("Toast"), 1);
  game.tap("btnHome");
  game.advance(0.7);
  EXPECT_EQ(countInScene("Toast"), 3);

  Toast::showIconNum(Toast::IconNum::of({kRewardItem, 21101001, {}, 2}, {120, 480}));
  Toast::showStringNum("-1284", {500, 300});
  Toast::showIcon("#seal_claimed.png", {140, 260});
  prompts().showCriticalBadge();
  game.advance(0.6);
  game.picture("framework/toast-icons");
  game.advance(3.3);
  EXPECT_EQ(countInScene("Toast"), 0);

  prompts().floatNumber(
      {"+320", "img/common/zhanLi+.png", "img/client/widget/words/float_number/abilities_plus.fnt", -50});
  game.picture("framework/toast-ability");
}

TEST_F(FrameworkJourney, NoticesScrollByInOrderAndHintsFillTheGaps) {
  start();
  NoticeView& ticker = runningScene().getNoticeView();
  // Hints are switched off and the running one is let out, so that the announcement finds an empty
  // ticker and its scroll can be timed.
  ticker.setEnabledLocalNotice(false);
  game.waitUntil([&] { return !ticker.isVisible(); });
  game.server.announce("今晚八点，世界首领降临！");
  game.server.announce("第二条");
  game.advance(5);
  EXPECT_EQ(game.textOf("noticeText"), "今晚八点，世界首领降临！");
  // The text starts at 640 and moves left by 120 a second: after 5 seconds it is at 640 - 600 =
  // 40. The margin of 16 allows for about 0.13 seconds. The second notice has to wait until the
  // first has passed.
  EXPECT_NEAR(game.node("noticeText").position().x, 640 - 5 * 120, 16);
  game.picture("framework/ticker");
  game.waitForText("第二条");
  game.waitUntil([&] { return !ticker.isVisible(); });

  ticker.setEnabledLocalNotice(true);
  game.advance(30);
  EXPECT_TRUE(ticker.isVisible());
}

TEST_F(FrameworkJourney, ANoticeThatComesDuringABattlePassesUnseen) {
  start();
  NoticeView& ticker = runningScene().getNoticeView();
  navigator().setCurrentControllerType(ControllerType::BATTLE_CONTROLLER);
  game.server.announce("无人看见");
  game.advance(3);
  EXPECT_FALSE(ticker.isVisible());
  game.advance(4);
  // The notice is used up during the battle and not saved, so it cannot turn up afterwards.
  EXPECT_TRUE(Notice::Instance().getNotices().empty());
}

}  // namespace
}  // namespace client
