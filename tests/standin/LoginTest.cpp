#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "protocol/activity.pb.h"
#include "protocol/boss.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/connection.pb.h"
#include "protocol/friend.pb.h"
#include "protocol/login.pb.h"
#include "protocol/mining.pb.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using proto::LoginResult;
using testing::ElementsAre;
using testing::IsEmpty;

struct StandinLogin : testing::Test {
  LogWatch log;
  StandinHost host;
};

std::string loginWith(const std::string& user, const std::string& key, const std::string& sign) {
  return fmt::format("name: '{}' key: '{}' sign: '{}'", user, key, sign);
}

TEST_F(StandinLogin, TellsTheTimeThenTheStateAndAnswersWhatTheClientAsksNext) {
  // Made before the client logs in, so that there is another player to recommend and to look up by
  // id.
  const auto stranger = host.createAccount(players::fresh().atLevel(35));
  StandinClient client(host);
  client.logIn(host.createAccount(players::veteran()));
  auto names = client.takeNames();
  // Checked before the list is cut: these messages must be present but may come in any order,
  // while the first five are held to an exact order.
  EXPECT_THAT(names, testing::IsSupersetOf({"PlayerStoreInfoS2C", "ActivityStateS2C", "ActivityMissionInfos",
                                            "RechargeMaxInfo", "RankInformationS2C"}));
  names.resize(5);
  EXPECT_THAT(names, ElementsAre("LoginResult", "SyncTime", "GameServerInformationS2C",
                                 "PlayerDailyChangedInformation", "PlayerBaseInformation"));

  client.send<proto::MsgC2SQueryRelation>("query: QUERY_ALL");
  // Only this message leaves the queue. The friend and invite lists sent with it stay, and so does
  // the mail list, which is why they head the list of names checked at the end.
  EXPECT_EQ(client.take<proto::MsgS2CRecommendLists>().relations().data(0).id(), stranger.playerId);
  client.send<proto::InteractQueryDataC2S>(fmt::format("id: {}", stranger.playerId));
  EXPECT_EQ(client.take<proto::InteractQueryDataResultS2C>().data().base().id(), stranger.playerId);
  client.send<proto::AskForTaskState>();
  // The veteran has claimed the main tasks of the stages passed: the chain waits at the next stage.
  EXPECT_GT(client.take<proto::TaskState>().main_task().config_id(), 10101);
  client.send<proto::CommodityQueryC2S>();
  client.send<proto::AskForMonthRegisterState>();
  client.send<proto::BossQueryDataC2S>();
  client.send<proto::AskForCanEatPatty>();
  client.send<proto::GuildQueryC2S>();
  // The mailbox follows the friend lists, which name its private senders.
  EXPECT_THAT(client.takeNames(),
              ElementsAre("MsgS2CFriendLists", "MsgS2CInviteLists", "MsgS2CMailList", "CommodityListS2C",
                          "AskForMonthRegisterStateResult", "BossQueryDataResultS2C",
                          "AskForCanEatPattyResult", "GuildQueryResultS2C"));
}

// No client could read it: a message past the frame's limit is not built, and what asked for it is undone.
TEST_F(StandinLogin, NoReplyIsSentPastTheFramesLimit) {
  StandinClient client(host, players::fresh());
  // The text alone is as long as a whole body may be, so the field's tag and length push any
  // message that carries it past the limit.
  client.send<proto::PingPong>(
      fmt::format("information: '{}'", std::string(base::Frame::kMaxBodyBytes, 'x')));
  EXPECT_TRUE(log.takeError("past the frame's limit"));
  EXPECT_THAT(client.takeNames(), IsEmpty());
  // The same connection still answers a short ping, so the failed one has cost the client no more
  // than its own reply.
  client.send<proto::PingPong>("information: 'x'");
  EXPECT_THAT(client.takeNames(), ElementsAre("PingPong"));
}

TEST_F(StandinLogin, AdmitsOnlyThePassThatTheCentreIssued) {
  // Two real accounts are needed so that a key or a sign can be genuine and yet belong to someone
  // else.
  const auto pass = host.passFor(host.createAccount(players::fresh()));
  const auto other = host.passFor(host.createAccount(players::fresh()));
  // The cases also fix the order of the checks. An unknown name is reported even with a good key
  // and sign, and a wrong key is reported before the wrong sign that comes with it.
  const std::pair<std::string, LoginResult::State> cases[] = {
      {loginWith("nobody", pass.key, pass.sign), LoginResult::PlayerNotExist},
      {loginWith("", "", ""), LoginResult::PlayerNotExist},
      {loginWith(pass.user, other.key, other.sign), LoginResult::PasswordError},
      {loginWith(pass.user, pass.key, other.sign), LoginResult::ERROR_SIGN_CODE},
      {loginWith(pass.user, pass.key, ""), LoginResult::ERROR_SIGN_CODE}};
  StandinClient client(host);
  for (const auto& [login, state] : cases) {
    EXPECT_EQ((client.ask<proto::Login, LoginResult>(login).state()), state) << login;
    // After each refusal the connection stays open but counts as not logged in: the task request
    // and the logout are met with silence, and only the ping is answered.
    client.send<proto::AskForTaskState>();
    client.send<proto::Logout>();
    client.send<proto::PingPong>();
    EXPECT_THAT(client.takeNames(), ElementsAre("PingPong"));
  }
  // The right pass is tried last on the same connection, which shows that the five refusals before
  // it have not locked the account or the client.
  EXPECT_EQ((client.ask<proto::Login, LoginResult>(loginWith(pass.user, pass.key, pass.sign)).state()),
            LoginResult::Ok);

  client.send<proto::Logout>();
  // Drops what the login had sent; otherwise those messages would fail the check for silence
  // below.
  client.takeNames();
  client.send<proto::AskForTaskState>();
  EXPECT_THAT(client.takeNames(), IsEmpty());
}

TEST_F(StandinLogin, OnlyAForcedLoginOnAnotherConnectionEndsASession) {
  StandinClient first(host, players::fresh());
  // The client is already logged in here, so this repeats the login on its own connection, which
  // must not count as a rival session.
  first.logIn(first.account());
  EXPECT_THAT(first.takeNames(), testing::Not(testing::Contains("ForceOffline")));

  StandinClient second(host);
  const auto pass = host.passFor(first.account());
  // A plain login from elsewhere is refused and leaves the first session alone, while logIn below
  // takes the account over.
  EXPECT_EQ((second.ask<proto::Login, LoginResult>(loginWith(pass.user, pass.key, pass.sign)).state()),
            LoginResult::HasLoginned);
  EXPECT_TRUE(first.isOpen());

  second.logIn(first.account());
  // The queue was emptied earlier, so the notice must be the only message that reached the first
  // client since then.
  EXPECT_THAT(first.takeNames(), ElementsAre("ForceOffline"));
  EXPECT_FALSE(first.isOpen());
  EXPECT_TRUE(second.player().isOnline());
}

TEST_F(StandinLogin, AGuestAndWhatTheGuestDidSurviveARestart) {
  proto::FastCreatePlayerResult guest;
  {
    // The scope ends this client before the host restarts, so that it does not outlive the server
    // it is connected to.
    StandinClient client(host);
    guest = client.ask<proto::FastCreatePlayer, proto::FastCreatePlayerResult>();
    client.send<proto::BindGameNickName>("nick_name: '常山赵'");
    // Making a guest also logs it in, so a second request on the same connection is refused
    // instead of making another player.
    EXPECT_EQ((client.ask<proto::FastCreatePlayer, proto::FastCreatePlayerResult>().result()),
              guest.HasLogined);
  }
  host.restart();
  StandinClient client(host);
  EXPECT_EQ(
      (client.ask<proto::Login, LoginResult>(loginWith(guest.name(), guest.password(), "")).player_id()),
      guest.id());
  // The name was set by a request before the restart, so reading it back shows that the player's
  // data was stored and not only the account.
  EXPECT_EQ(client.take<proto::PlayerBaseInformation>().nick_name(), "常山赵");
}

// As a client looping on "make a guest, speak to the world, log out" would, with its requests all sent at
// once: only a few guests a hour come of it, and the others are told that the server is full.
TEST_F(StandinLogin, GuestsMadeInALoopAreBoundedAndAnsweredAsAFullServer) {
  using Result = proto::FastCreatePlayerResult;
  constexpr int kRounds = 40;
  constexpr int kGuests = standin::AccountCentre::kGuestsAnHour;
  const auto countPlayers = [&] {
    size_t count = 0;
    // The count is copied out through the capture, so nothing from inside the world is used after
    // the callback has ended.
    host.editWorld([&](standin::Game& game) { count = game.players().all().size(); });
    return count;
  };
  const size_t before = countPlayers();
  // The address matters: a client opened without one is not held to the budget of guests.
  StandinClient client(host, "127.0.0.1");
  for (int round = 0; round < kRounds; ++round) {
    client.send<proto::FastCreatePlayer>();
    for (int line = 0; line < 3; ++line) client.send<proto::ChatC2S>("content: 'hello' channel: TO_WORLD");
    // Without the logout the next round would be told that it is logged in already, and the budget
    // would never be tested.
    client.send<proto::Logout>();
  }
  std::map<Result::Result, int> results;
  // Taking by type passes over the other replies, and each of the 40 requests must have brought
  // one result.
  for (int round = 0; round < kRounds; ++round) ++results[client.take<Result>().result()];
  EXPECT_EQ(results[Result::Ok], kGuests);
  EXPECT_EQ(results[Result::ServerPlayerFull], kRounds - kGuests);
  EXPECT_EQ(countPlayers(), before + kGuests);
  EXPECT_TRUE(client.isOpen()) << "a refusal is an answer, not a hang-up";

  host.skip(3600);
  EXPECT_EQ((client.ask<proto::FastCreatePlayer, Result>().result()), Result::Ok) << "an hour later";
}

// A client may bind its sockets to any address of the loopback network, and ask the account centre for
// temporary accounts instead, each of which makes a player: all of it is one machine, with one budget of
// guests. Registering is bounded apart and more loosely, so that a machine whose guests are spent may still
// sign up. Another machine has its own, and the server's own process, which has no address, is not counted.
TEST_F(StandinLogin, OneMachineMakesOnlyAFewGuestsHoweverItAsks) {
  using Result = proto::FastCreatePlayerResult;
  const standin::WebSite site(host.server().centre(), "{}");
  const auto temporary = [&](const std::string& peer) {
    return nlohmann::json::parse(site.post("/account/temporary", "{}", peer).json).at("status");
  };
  int registrations = 0;
  const auto signUp = [&](const std::string& peer) {
    // The running number gives each registration a new name, so that a refusal can only come from
    // the limit and not from a name in use.
    const std::string form = fmt::format(R"({{"name": "zhao{}", "password": "yun"}})", ++registrations);
    return nlohmann::json::parse(site.post("/account/register", form, peer).json).at("status");
  };
  int made = 0;
  for (int round = 0; round < 20; ++round) {
    // Spreads the rounds over the loopback network. Round 1 gives 1, 7 and 2 for the last three
    // numbers, and round 19 gives 19, 133 and 20, so no two rounds share an address.
    StandinClient client(host, fmt::format("127.{}.{}.{}", round, 7 * round % 256, 1 + round));
    made += client.ask<proto::FastCreatePlayer, Result>().result() == Result::Ok ? 1 : 0;
    made += temporary(fmt::format("127.0.{}.1", round)) == "success" ? 1 : 0;
  }
  // The IPv6 loopback address and an IPv4 one written in IPv6 form must be recognised as the same
  // machine, so they add nothing to the budget.
  for (const char* peer : {"::1", "::ffff:127.0.0.9"}) {
    StandinClient client(host, peer);
    made += client.ask<proto::FastCreatePlayer, Result>().result() == Result::Ok ? 1 : 0;
  }
  EXPECT_EQ(made, standin::AccountCentre::kGuestsAnHour);
  EXPECT_EQ(temporary("127.0.0.1"), "server_full");
  int registered = 0;
  // Twice as many attempts as the limit allows, so the count can match only if the rest were
  // refused.
  for (int round = 0; round < 2 * standin::AccountCentre::kNewAccountsAnHour; ++round)
    registered += signUp(fmt::format("127.0.{}.2", round)) == "success" ? 1 : 0;
  EXPECT_EQ(registered, standin::AccountCentre::kNewAccountsAnHour) << "apart from the guests";
  EXPECT_EQ(signUp("::1"), "server_full");
  EXPECT_EQ(temporary("127.0.0.1"), "server_full") << "registrations give no guests back";

  StandinClient elsewhere(host, "192.0.2.7");
  EXPECT_EQ((elsewhere.ask<proto::FastCreatePlayer, Result>().result()), Result::Ok);
  EXPECT_EQ(temporary("192.0.2.8"), "success");
  // Each round makes two guests and one registration, none of which may draw on a machine's
  // budget.
  for (int round = 0; round < 10; ++round) {
    StandinClient inProcess(host);
    EXPECT_EQ((inProcess.ask<proto::FastCreatePlayer, Result>().result()), Result::Ok) << round;
    EXPECT_EQ(temporary(""), "success") << round;
    EXPECT_EQ(signUp(""), "success") << round;
  }
  host.skip(3600);
  EXPECT_EQ(temporary("127.0.0.1"), "success") << "an hour later";
}

// A peer that sends nothing but garbage, or requests before its login, is told of on the console a few times
// a minute at most, however fast it sends; the log keeps every line.
TEST_F(StandinLogin, APeerThatSendsGarbageFillsNoConsole) {
  int told = 0, logged = 0;
  // The filter picks out the lines about this peer's faults. The closing line that counts the
  // untold ones passes it too, which is why told rises by one after the minute.
  const base::log::Listener listener([&](base::log::Level level, std::string_view line) {
    const auto has = [line](std::string_view text) { return line.find(text) != line.npos; };
    if (!has("cannot be read") && !has("before a login") && !has("wrongly")) return;
    ++logged;
    told += level >= base::log::Level::Warning ? 1 : 0;
  });
  standin::Server& server = host.server();
  // The session is opened on the server directly, without a client, so that the outcome of each
  // frame can be checked.
  const auto session = server.open({[](const base::Frame&) {}, [] {}, "127.0.0.1"});
  const base::Frame garbage{schema::PbMsgId<proto::ChatC2S>, 0, "\xff\xff\xff"};
  const base::Frame early{schema::PbMsgId<proto::ChatC2S>, 0, ""};
  for (int round = 0; round < 1000; ++round) {
    // Neither frame comes from a logged-in player, yet the garbage is called malformed: reading
    // the message comes before the check for a login.
    EXPECT_EQ(server.receive(session, garbage), standin::Server::Outcome::Malformed);
    EXPECT_EQ(server.receive(session, early), standin::Server::Outcome::NotLoggedIn);
  }
  // Both kinds of fault share one allowance, since 2000 faults together yield just this many
  // warnings.
  EXPECT_EQ(told, standin::Server::kFaultsToldAMinute);
  EXPECT_EQ(logged, 2000);
  host.skip(60);
  EXPECT_EQ(told, standin::Server::kFaultsToldAMinute + 1)
      << "how many were not told, once the minute is over";
  // The new minute brings a new allowance, so this fault is told at once.
  server.receive(session, garbage);
  EXPECT_EQ(told, standin::Server::kFaultsToldAMinute + 2) << "and the next";
  server.close(session);
}

TEST_F(StandinLogin, OnlyTimeOnlineCountsAsOnline) {
  StandinClient client(host, players::fresh());
  host.tick(100);
  client.send<proto::Logout>();
  host.tick(200);
  client.logIn(client.account());
  const auto online = client.take<proto::PlayerDailyChangedInformation>().online_reward_state();
  // The stored time plus the stretch now running gives the total, whether or not that stretch has
  // been added yet. It must be the 100 seconds before the logout; counting the time away would
  // give 300.
  EXPECT_EQ(online.online_time() + host.now() - online.current_reward_start_time(), 100);
}

TEST_F(StandinLogin, ANewVersionIsAnnouncedAndThenRequired) {
  StandinClient client(host, players::fresh());
  host.server().requireVersion("2.0.0.0");
  EXPECT_THAT(client.takeNames(), ElementsAre("LoginVersionChangeS2C"));
  // The client still gives its former version, so the login that worked before the change is now
  // refused.
  client.logIn(client.account());
  EXPECT_EQ(client.take<LoginResult>().state(), LoginResult::ERROR_CLIENT_VERSION);
}

}  // namespace
