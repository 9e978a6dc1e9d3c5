/*
 * Plays the network side by posting connection events and server messages, then checks the
 * requests, logins, routes and prompts the client answers with. Most tests start from play(),
 * which fills the account, reports a connection and logs in. takeRequests and takeSent empty what
 * they return, so a check covers only what happened since the last one, while countPosts keeps
 * counting from the moment it is called. The expected zeros depend on the order of these calls.
 */
#include "client/model/account/Account.h"
#include "protocol/connection.pb.h"
#include "protocol/login.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using enum NetAction;
using testing::ElementsAre;

class ConnectionModel : public support::ModelTest {
protected:
  Account& account() { return gameData().getCurrentAccount(); }

  // The account is filled before the connection, because the reconnect test expects a later Login
  // to repeat this name and password without further input.
  void play() {
    account().setName("liubei");
    account().setPassword("peach-garden");
    account().setSign("provider-sign");
    receiveEvent(ON_CONNETED_GAME_SERVER);
    logIn();
  }
};

TEST_F(ConnectionModel, OnlyAValidGateLeadsToTheGameServer) {
  receiveEvent(ON_CONNETED_LOGIN_SERVER, PbMsgId<proto::NoValidGateServer>);
  receiveEvent(ON_CONNETED_LOGIN_SERVER, 77, "?");
  EXPECT_EQ(takeRequests(REQ_CONNECT_GAME_SERVER), 0);

  const auto gate = support::parse<proto::ValidGateServerInformation>("address: '10.0.0.7' port: 9000");
  receiveEvent(ON_CONNETED_LOGIN_SERVER, PbMsgId<proto::ValidGateServerInformation>,
               gate.SerializeAsString());
  EXPECT_EQ(queue.gameServer, "10.0.0.7:9000");
  EXPECT_EQ(takeRequests(REQ_CONNECT_GAME_SERVER), 1);

  // Bind the counter as a reference and before the events. A plain int would keep its first value,
  // and the zero expected below would hold whatever was posted.
  const int& failures = countPosts(EventType::RECONNECT_FAILED);
  receiveEvent(ON_CONNETING_GAME_SERVER_FAILED);
  receiveEvent(ON_CONNETED_GAME_SERVER);
  EXPECT_TRUE(net().isConnected);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(takeSent<proto::Login>().empty()) << "the login screen continues a first connection";
}

TEST_F(ConnectionModel, ALostConnectionIsRetriedAndLogsInAgain) {
  play();
  // Kept to show that the second login refills this same object, so references to the player
  // outlive a reconnect.
  const Player* before = &player();
  const int& attempts = countPosts(EventType::RECONNETING);
  const int& failures = countPosts(EventType::RECONNECT_FAILED);
  const int& successes = countPosts(EventType::RECONNECT_SUCCESS);

  receiveEvent(ON_DISCONNECTED_FROM_GAME_SERVER);
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(takeRequests(REQ_CONNECT_GAME_SERVER), 1);
  receiveEvent(ON_CONNETING_GAME_SERVER_FAILED);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(takeRequests(REQ_CONNECT_GAME_SERVER), 0) << "the player decides whether to try again";

  receiveEvent(ON_CONNETED_GAME_SERVER);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(net().isTryingReconnect);
  // The id falls back to 0 until the server accepts the new login; the logIn below restores it.
  EXPECT_EQ(net().getUserId(), 0);
  const auto logins = takeSent<proto::Login>();
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].name(), "liubei");
  EXPECT_EQ(logins[0].key(), "peach-garden");

  logIn("common { coin: 7 }");
  EXPECT_EQ(&player(), before);
  EXPECT_EQ(player().getCoin(), 7);
  EXPECT_EQ(net().getUserId(), kPlayerId);
  EXPECT_FALSE(log.contains("peach-garden") || log.contains("provider-sign"));
}

TEST_F(ConnectionModel, ALogoutStartsNoReconnectAndEndsARunningOne) {
  play();
  net().isActiveDisconnect = true;
  receiveEvent(ON_DISCONNECTED_FROM_GAME_SERVER);
  EXPECT_EQ(takeRequests(REQ_CONNECT_GAME_SERVER), 0);

  const int& successes = countPosts(EventType::RECONNECT_SUCCESS);
  // A retry is switched on by hand after the logout. The connection that then comes up still ends
  // it with RECONNECT_SUCCESS, but sends no Login and leaves both flags clear.
  net().isTryingReconnect = true;
  receiveEvent(ON_CONNETED_GAME_SERVER);
  EXPECT_TRUE(takeSent<proto::Login>().empty());
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(net().isActiveDisconnect || net().isTryingReconnect);
}

TEST_F(ConnectionModel, AnswersKeepTheConnectionAndANewOneStartsAfresh) {
  play();
  // Three answered waits of 8 make 24, yet no disconnect is requested, while a single unanswered
  // 15 is enough further down. So an answer has to restart the wait.
  for (int round = 0; round < 3; ++round) {
    advance(8);
    receive<proto::PingPong>();
  }
  EXPECT_EQ(takeSent<proto::PingPong>().at(0).information(), "ping");
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 0);
  advance(15);
  EXPECT_GE(takeRequests(REQ_DISCONNECT), 1);

  // The old wait has run out by now. Unless a new connection starts from zero, the 4 below would
  // be added to it and request a disconnect at once.
  receiveEvent(ON_DISCONNECTED_FROM_GAME_SERVER);
  receiveEvent(ON_CONNETED_GAME_SERVER);
  logIn();
  advance(4);
  EXPECT_EQ(takeRequests(REQ_DISCONNECT), 0);
}

TEST_F(ConnectionModel, ALoginRefusedDuringPlayLeadsToTheLoginScreen) {
  play();
  const int& versionChanges = countPosts(EventType::CLIENT_VERSION_CHANGED);
  receive<proto::LoginResult>("state: ERROR_CLIENT_VERSION");
  EXPECT_EQ(versionChanges, 1);
  EXPECT_TRUE(navigator.routes.empty());

  const std::pair<std::string, std::string> cases[] = {{"state: PlayerLocked", _tr("account_is_permit")},
                                                       {"", _tr("login_fail")},
                                                       {"state: JustLoginning", ""}};
  for (const auto& [result, popup] : cases) {
    navigator.current = ControllerType::HOME_CONTROLLER;
    prompts.alerts.clear();
    receive<proto::LoginResult>(result);
    EXPECT_TRUE(navigator.take<route::Login>().value().logout) << result;
    EXPECT_EQ(prompts.alerts.empty() ? "" : prompts.alerts[0].text, popup);
  }

  // The login screen reports refusals itself.
  const int& results = countPosts(EventType::LOGIN_RESULT);
  // Nothing sets current back to home after the loop, so these two refusals arrive on the login
  // screen. They only post LOGIN_RESULT, and even the version error leaves versionChanges at 1.
  receive<proto::LoginResult>("state: ERROR_CLIENT_VERSION");
  receive<proto::LoginResult>("state: PasswordError");
  EXPECT_EQ(results, 2);
  EXPECT_EQ(versionChanges, 1);
  EXPECT_TRUE(navigator.routes.empty() && prompts.alerts.empty());
  EXPECT_EQ(account().getId(), kPlayerId);
}

TEST_F(ConnectionModel, AGuestAccountIsKeptWithItsPasswordInTheProtectedStore) {
  EXPECT_FALSE(account().getIsRegisted());
  // A refused creation carries an id and a name too; the result decides, so the name must not be
  // stored.
  receive<proto::FastCreatePlayerResult>("result: ServerPlayerFull id: 9 name: 'nobody'");
  EXPECT_EQ(keyValues.getString("user_name"), "");

  receive<proto::FastCreatePlayerResult>("result: Ok id: 9 name: 'guest9' password: 'hush-hush'");
  EXPECT_EQ(net().getUserId(), 9);
  EXPECT_EQ(credentials.get("user_password"), "hush-hush");
  EXPECT_EQ(keyValues.getString("user_password"), "");
  EXPECT_FALSE(log.contains("hush-hush"));

  restart();
  EXPECT_TRUE(account().getIsRegisted());
  EXPECT_EQ(account().getId(), 9);
  EXPECT_EQ(account().getPassword(), "hush-hush");
}

TEST_F(ConnectionModel, ResetEmptiesTheStoresButKeepsTheAccountCentreInMemory) {
  account().setCentreName("xuande");
  account().setCentrePassword("sandals");
  play();
  account().reset();
  // Joining the five values lets one comparison with "" require each of them to be empty.
  EXPECT_EQ(keyValues.getString("centre_name") + keyValues.getString("user_name") +
                credentials.get("centre_password") + credentials.get("user_password") +
                credentials.get("user_signkey"),
            "");

  // The centre account is still in memory, so this save writes it back to the emptied stores and
  // the restart finds "sandals" again.
  account().save();
  restart();
  EXPECT_FALSE(account().getIsRegisted());
  EXPECT_EQ(account().getCentrePassword(), "sandals");
  EXPECT_EQ(account().getShowName(), "");
}

TEST_F(ConnectionModel, ALoginNamesTheVersionAndTheDownloadChannel) {
  channels.downloadChannel = "appstore";
  account().setTempUserName("typed");
  account().reqLogin();
  EXPECT_THAT(device.calls, ElementsAre("TalkingDataSdk.onLoginLua(account=typed)"));
  device.platform = shell::Platform::Mac;
  keyValues.setString("current-version-code", "1.2.0.0");
  account().reqLogin();

  const auto logins = takeSent<proto::Login>();
  EXPECT_EQ(logins.at(0).version() + logins[0].down_channel(), "1.0.0.0appstore");
  EXPECT_EQ(logins.at(1).version() + logins[1].down_channel(), "1.2.0.0ow");
}

}  // namespace
}  // namespace client
