/*
 * Breaks the connection at different stages of a login and of play, then checks what the player is
 * told and that the way back works. The simulated server is stopped, silenced, cut off or shut at
 * its gate, and afterwards restored within the same test. Counts of login requests show that a
 * recovery logs in once and not repeatedly. Ids, levels and screens noted beforehand show that the
 * player returns to the same state.
 */
#include "LoginJourney.h"
#include "protocol/login.pb.h"
#include "standin/Server.h"

namespace client {
namespace {

// Counts the nodes of that name in the whole tree, the root included. The comparison gives 1 or 0
// as the starting count, and children are searched even below a match, so stacked copies are found
// too.
int countNodes(const engine::Node& root, const std::string& name) {
  int count = root.name() == name;
  for (const auto& child : root.children()) count += countNodes(*child, name);
  return count;
}

TEST_F(LoginJourney, WithoutServerOrGateThePlayerIsToldAndTriesAgain) {
  const auto lord = game.server.createAccount(players::fresh());
  reachLoginScreen();
  logInWith(lord.name, lord.password);

  game.server.stop();
  game.tap("btnEnter");
  confirm("connect_fail", "server-down");
  EXPECT_EQ(game.textOf("labelError"), _tr("server_unreachable"));

  game.server.start();
  // The server runs again but its gate is shut, a different failure that must end in the same
  // popup.
  game.server.server().setGateOpen(false);
  game.tap("btnEnter");
  confirm("connect_fail");

  game.server.server().setGateOpen(true);
  game.tap("btnEnter");
  EXPECT_EQ(player().getId(), lord.playerId);
}

TEST_F(LoginJourney, ARefusedLoginHangsUpAndTheNextOneWorks) {
  const auto lord = game.server.createAccount(players::fresh());
  reachLoginScreen();
  logInWith(lord.name, lord.password);
  // Keeps the real sign, so the second attempt differs from the refused one in nothing else.
  const std::string sign = account().getSign();
  account().setSign("forged");
  game.tap("btnEnter");
  confirm("invalid_signature");
  EXPECT_FALSE(net().isConnected);

  account().setSign(sign);
  game.tap("btnEnter");
  EXPECT_EQ(player().getId(), lord.playerId);
  // One request was refused and one accepted; a third would mean that the game had retried by
  // itself.
  EXPECT_EQ(game.server.countRequests<proto::Login>(), 2);
}

TEST_F(LoginJourney, ASilentServerLeadsThroughTheRetryBackToTheSameState) {
  game.loginAs(players::veteran());
  const int level = player().getLevel();
  const ControllerType screen = navigator().getCurrentControllerType();

  // Silence alone would leave the port open to new connections. With listening stopped as well,
  // the reconnect cannot succeed until the restart below.
  game.server.setSilent(true);
  game.server.transport.stopListening(standin::kDefaultGamePort);
  game.waitUntil([] { return net().isTryingReconnect; });
  EXPECT_NE(runningScene().find("Loading"), nullptr);
  game.picture("login/reconnecting");
  confirm("network_error_pls_retry", "retry");
  // The first retry fails too, so the question has to come back.
  game.waitForText(_tr("network_error_pls_retry"), 1);

  game.server.restart();
  game.server.setSilent(false);
  confirm("network_error_pls_retry");
  game.advance(2);
  // The login at the start and the one after the reconnect. The failed retry never got a request
  // through.
  EXPECT_EQ(game.server.countRequests<proto::Login>(), 2);
  EXPECT_EQ(net().getUserId(), game.account().playerId);
  EXPECT_EQ(player().getLevel(), level);
  EXPECT_EQ(navigator().getCurrentControllerType(), screen);
  EXPECT_FALSE(runningScene().isLoading());
}

TEST_F(LoginJourney, AReconnectDuringANewPlayersFirstStepsLogsInOnceAndStacksNothing) {
  // An unnamed newcomer starts in the story, a named one at the choice of a role, so the
  // connection drops on two different first screens.
  const std::pair<players::Preset, std::string> cases[] = {
      {players::newcomer(), "StoryPrintView"}, {players::newcomer().named("玄德"), "CreateRoleView"}};
  for (const auto& [preset, view] : cases) {
    SCOPED_TRACE(view);
    game.close();
    game.loginAs(preset);
    // The count is taken anew in each round, because it may already include the logins of an
    // earlier one.
    const int logins = game.server.countRequests<proto::Login>();
    game.server.dropConnections();
    game.advance(2);
    EXPECT_EQ(game.server.countRequests<proto::Login>(), logins + 1);
    // Exactly one view: the second login must not open the first screen again on top of itself.
    EXPECT_EQ(countNodes(runningScene(), view), 1);

    // A logout brings the controls back, without a second notice board.
    account().logout();
    game.advance(2);
    EXPECT_EQ(countNodes(runningScene(), view), 0);
    EXPECT_TRUE(game.shows("btnEnter"));
    EXPECT_FALSE(game.shows("LoginNoticeView"));
  }
}

TEST_F(LoginJourney, APlayerLoggedInElsewhereKeepsTheAccountAndGetsBackInToIt) {
  game.loginAs(players::fresh().atLevel(8));
  const int64_t id = player().getId();
  game.server.logInElsewhere(game.account());
  game.waitForText(_tr("account_force_offline"));
  // The quit question comes above the popup, and answers its own taps.
  game.back();
  game.advance(1);
  game.picture("login/quit-over-forced-logout");
  game.tapText(_tr("cancel"));
  game.advance(1);
  // Cancelling removes the quit question alone; the forced logout below it still waits for its own
  // ok.
  EXPECT_FALSE(game.showsText(_tr("confirm_quit")));
  game.tapText(_tr("ok"));
  // Ends the test on failure, since the next start only means something once the game has really
  // quit.
  ASSERT_TRUE(engine::Director::Instance().isQuitting());

  // The next start finds the same account, and the enter button alone leads to its player.
  reachLoginScreen();
  EXPECT_TRUE(account().getIsRegisted());
  EXPECT_EQ(account().getId(), id);
  game.enterGame();
  game.waitForHome();
  EXPECT_EQ(player().getId(), id);
  EXPECT_EQ(player().getLevel(), 8);
}

}  // namespace
}  // namespace client
