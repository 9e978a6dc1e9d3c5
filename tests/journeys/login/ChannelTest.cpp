/*
 * Checks logins that come from a channel's own provider, either a plugin or a store, instead of
 * from the account centre's form. The test names the login channel before the launch, and a fake
 * provider then records what the game asks of it. verify plays the provider's answer, which can
 * come while the login screen is open or long after the player has entered. Taking the recorded
 * calls also empties the record, so each check sees only what happened since the last one.
 */
#include "LoginJourney.h"
#include "client/controller/ControllerFactory.h"
#include "client/controller/login/LoginController.h"
#include "support/base/FakeSdks.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChannelLoginJourney : public LoginJourney {
protected:
  // Builds the answer for lord from a pass of the server and the channel set at that moment, so
  // the channel has to be chosen before this is called.
  shell::UserLogin::Answer success() {
    const auto pass = game.server.passFor(lord);
    return {"success", "", pass.user, pass.key, game.channels.loginChannel, pass.sign};
  }

  // Can use game in its initializer because the base class is constructed before the members of
  // this one.
  const support::StandinHost::Account lord = game.server.createAccount(players::fresh());
  support::FakePlugin plugin;
  support::FakeStore store;
};

TEST_F(ChannelLoginJourney, APluginIsAskedUntilItHasAUser) {
  game.channels.loginChannel = "mi";
  reachLoginScreen();
  EXPECT_FALSE(game.shows("btnAccountMgr"));
  plugin.verify({"cancelled", "登录已取消"});
  EXPECT_EQ(game.textOf("labelError"), "登录已取消");
  game.tap("btnEnter");
  // Two requests: one made on reaching the screen, one by the tap after the cancelled answer.
  EXPECT_THAT(plugin.take(), ElementsAre("login", "login"));

  plugin.verify(success());
  // While the device answers false, the verified user is not enough and the tap asks the plugin
  // again. Once it answers true, the same tap enters.
  game.device.androidAnswer = false;
  game.tap("btnEnter");
  EXPECT_THAT(plugin.take(), ElementsAre("login"));
  game.device.androidAnswer = true;
  game.tap("btnEnter");
  EXPECT_EQ(net().getUserId(), lord.playerId);

  game.launch();
  // The flag goes between the launch and the notice board, which is why reachLoginScreen is not
  // used here. The plugin is then asked to switch accounts instead of to log in.
  ControllerFactory::Instance().getCurController<LoginController>()->setSwitchFlag(true);
  game.leaveNoticeBoard();
  EXPECT_THAT(plugin.take(), ElementsAre("switchAccount"));
}

TEST_F(ChannelLoginJourney, APluginThatAnswersAfterTheScreenHasGoneLeadsBackToIt) {
  game.channels.loginChannel = "mi";
  game.loginAs(lord);
  plugin.take();
  // A cancelled answer during play changes nothing; the successful one below takes the player back
  // to the login screen with the new sign.
  plugin.verify({"cancelled", "登录已取消"});
  EXPECT_TRUE(net().isConnected);

  const auto answer = success();
  plugin.verify(answer);
  EXPECT_TRUE(navigator().isOn(ControllerType::REGIST_CONTROLLER));
  EXPECT_FALSE(net().isConnected);
  EXPECT_EQ(account().getSign(), answer.sign);
  EXPECT_THAT(plugin.take(), IsEmpty());

  game.loginAs(lord);
  plugin.take();
  account().logout();
  EXPECT_THAT(plugin.take(), ElementsAre("logout"));
}

TEST_F(ChannelLoginJourney, AChannelWithTwoKindsOfAccountOffersBothFirst) {
  game.channels.loginChannel = "tencent";
  reachLoginScreen();
  EXPECT_FALSE(game.shows("btnEnter"));
  game.picture("login/two-logins");
  game.tap("bn_loginQQ");
  game.tap("bn_loginWX");
  // The kind of account is named before each login request, so the order of the four calls
  // matters.
  EXPECT_THAT(plugin.take(), ElementsAre("QQ", "login", "WEIXIN", "login"));
  plugin.verify(success());
  EXPECT_FALSE(game.shows("bn_loginQQ"));
  game.tap("btnEnter");
  EXPECT_EQ(net().getUserId(), lord.playerId);
}

TEST_F(ChannelLoginJourney, AStoreLogsItsUserInAndOut) {
  game.channels.loginChannel = "pp";
  reachLoginScreen();
  game.tap("btnEnter");
  // As with a plugin, reaching the screen asks once and the tap asks again.
  EXPECT_EQ(store.logins, 2);
  store.verify(success());
  game.loginAs(lord);
  EXPECT_EQ(net().getUserId(), lord.playerId);

  store.reportLogout();
  game.leaveNoticeBoard();
  // One expectation for three conditions: it fails if the store, the account or the connection
  // still counts as logged in.
  EXPECT_FALSE(store.isLogined() || account().getIsRegisted() || net().isConnected);
  EXPECT_EQ(store.logins, 3);
}

TEST_F(ChannelLoginJourney, WithoutAProviderOnlyAStoredAccountGetsIn) {
  game.channels.loginChannel = "bare";
  reachLoginScreen();
  game.tap("btnEnter");
  // The spinner still turns after 14.5, and confirm waits only 1 more for its text, so the timeout
  // must fall shortly after this point.
  game.advance(14.5);
  EXPECT_TRUE(runningScene().isLoading());
  confirm("connect_timeout");
  game.loginAs(lord);
  EXPECT_EQ(net().getUserId(), lord.playerId);
}

}  // namespace
}  // namespace client
