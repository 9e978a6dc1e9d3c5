#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "base/Files.h"
#include "protocol/login.pb.h"
#include "shell/account/UserLogin.h"
#include "standin/Server.h"
#include "standin/centre/Secrets.h"
#include "standin/centre/WebSite.h"
#include "standin/storage/Database.h"
#include "support/base/Folders.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using shell::UserLogin;
using Answer = UserLogin::Answer;

// The shell's client against the server's centre.
struct StandinAccountCentre : testing::Test, base::Owner {
  template <class Operation, class... Args>
  Answer call(Operation operation, const Args&... args) {
    Answer answer;
    // The handler writes to a local variable, so the answer has to be delivered before this
    // returns. Each call registers a handler of its own in place of the one before. If nothing
    // arrives, the caller gets an empty answer.
    centre.registerScriptHandler({this, [&](const Answer& arrived) { answer = arrived; }});
    (centre.*operation)(args...);
    host.http.deliver();
    return answer;
  }

  Answer verify(const std::string& name, const std::string& password) {
    // A successful login has its ticket in the message, and that is what getUser redeems. After a
    // refusal the message is an error code, which is then no valid ticket.
    return call(&UserLogin::getUser, call(&UserLogin::login, name, password).message);
  }

  // 0 when the game server refuses.
  int64_t playerOf(const Answer& pass) {
    return StandinClient(host)
        .ask<proto::Login, proto::LoginResult>(
            fmt::format("name: '{}' key: '{}' sign: '{}'", pass.user, pass.password, pass.sign))
        .player_id();
  }

  LogWatch log;
  StandinHost host;
  UserLogin centre;
};

TEST_F(StandinAccountCentre, ATemporaryAccountKeepsItsPlayerWhenItIsBound) {
  const Answer temporary = call(&UserLogin::fastCreateUser);
  EXPECT_TRUE(centre.isTemporary(temporary.user));
  const Answer pass = verify(temporary.user, temporary.password);
  EXPECT_EQ(pass.channel, "centre");
  const int64_t player = playerOf(pass);
  ASSERT_NE(player, 0);

  // Binding needs the temporary account's own password, and the failed attempt must leave the
  // account free to be bound.
  EXPECT_EQ(call(&UserLogin::bindAccount, temporary.user, "guess", "a@b.cn", "secret").status,
            "wrong_password");
  EXPECT_TRUE(
      call(&UserLogin::bindAccount, temporary.user, temporary.password, "a@b.cn", "secret").isSuccess());
  EXPECT_EQ(call(&UserLogin::bindAccount, "a@b.cn", "secret", "c@d.cn", "secret").status, "already_bound");

  // Everything below must come from the disk.
  host.restart();
  // The temporary name no longer logs in, while the new one leads to the same player. The pass
  // given out before the binding stays good too.
  EXPECT_EQ(call(&UserLogin::login, temporary.user, temporary.password).message, "wrong_password");
  EXPECT_EQ(playerOf(verify("a@b.cn", "secret")), player);
  EXPECT_EQ(playerOf(pass), player);
}

TEST_F(StandinAccountCentre, RefusesWithAnErrorCode) {
  // Must be stored as a plain name; the later login with it shows that the accounts are still
  // there.
  const std::string quoted = "x'); DROP TABLE accounts;--";
  ASSERT_TRUE(call(&UserLogin::registe, quoted, "secret").isSuccess());
  const std::array<std::string, 3> registrations[] = {{quoted, "other", "name_taken"},
                                                      {"", "secret", "invalid_name"},
                                                      {std::string(51, 'a'), "secret", "invalid_name"},
                                                      {"me@guest.trelvonic.test", "secret", "invalid_name"},
                                                      {"a@b.cn", "", "invalid_password"}};
  for (const auto& [name, password, code] : registrations) {
    EXPECT_EQ(call(&UserLogin::registe, name, password).message, code) << name;
  }
  // Passwords keep their case, unlike names. An unknown name gets the same answer as a wrong
  // password, so the code does not tell which names exist.
  EXPECT_EQ(call(&UserLogin::login, quoted, "Secret").message, "wrong_password");
  EXPECT_EQ(call(&UserLogin::login, "nobody", "secret").message, "wrong_password");

  // A status of 200 with a body that is no proper answer counts as a network failure, just as a
  // stopped host does.
  host.http.server = [](const shell::HttpRequest&) { return shell::HttpResponse{200, "<html>"}; };
  EXPECT_EQ(call(&UserLogin::fastCreateUser).status, "network");
  host.stop();
  EXPECT_EQ(call(&UserLogin::login, quoted, "secret").message, "network");
}

// Names that look alike are one account, whichever of them is typed; names with hidden characters are none.
TEST_F(StandinAccountCentre, ANameThatPassesForAnotherIsTheSameAccount) {
  ASSERT_TRUE(call(&UserLogin::registe, "hostile@test.cn", "secret").isSuccess());
  // A name that can be read as the existing one is taken, also with capitals, a space at its end,
  // wide letters or letters of another alphabet. A hidden, private or direction-changing character
  // makes it invalid. The size of 16 keeps the zero byte after the 15 letters, which a plain
  // literal would lose.
  const std::pair<std::string, const char*> registrations[] = {
      {"Hostile@test.cn", "name_taken"},         {"hostile@test.cn\u200b", "invalid_name"},
      {"hostile@test.cn ", "name_taken"},        {std::string("hostile@test.cn\0", 16), "invalid_name"},
      {"\u202ehostile@test.cn", "invalid_name"}, {"ｈｏｓｔｉｌｅ@test.cn", "name_taken"},
      {"hοstile@test.cn", "name_taken"},         {"hostіle@test.cn", "name_taken"},  // Greek o, Cyrillic i.
      {"ʜostile@test.cn", "name_taken"},         {"host\u2800ile@test.cn", "invalid_name"},
      {"hostile@test.cn\ue000", "invalid_name"}, {"hostil\u0435@test.cn", "name_taken"},
  };
  for (const auto& [name, code] : registrations) {
    EXPECT_EQ(call(&UserLogin::registe, name, "other").message, code) << testing::PrintToString(name);
  }
  // Any spelling logs in to the account, but only with its own password: the refused registrations
  // have not replaced it with theirs.
  EXPECT_NE(playerOf(verify("HOSTILE@test.cn", "secret")), 0);
  EXPECT_EQ(call(&UserLogin::login, "HOSTILE@test.cn", "other").message, "wrong_password");
}

// A store from before names were compared by their look keeps its accounts, which are found as the others.
TEST_F(StandinAccountCentre, AnEarlierStoreOfAccountsIsComparedByLookToo) {
  // The host must let go of the database before its files are deleted. The write-ahead log goes
  // with it, because it could hold parts of the old accounts.
  host.stop();
  for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal"})
    std::filesystem::remove(host.dataFolder() / file);
  {
    // The inner block closes this connection before the host opens the file.
    standin::Database earlier(host.dataFolder() / "accounts.sqlite", false);
    // The older layout, without a column for the key by which names are compared.
    earlier.run("CREATE TABLE accounts (name BLOB PRIMARY KEY, password_hash BLOB, user BLOB UNIQUE)");
    earlier.run(
        "INSERT INTO accounts VALUES (?, ?, ?)",
        {std::string("Old@test.cn"), standin::secrets::hashPassword("secret", true), std::string("uold")});
  }
  host.start();
  EXPECT_TRUE(call(&UserLogin::login, "old@test.cn", "secret").isSuccess());
  EXPECT_EQ(call(&UserLogin::registe, "OLD@test.cn", "other").message, "name_taken");
}

// A store whose keys were made by an earlier judgement of what looks alike, or by the same rules reading
// other Unicode data, has them made again, and two of its accounts whose names have come to look alike are
// each found by their own password.
TEST_F(StandinAccountCentre, AStoreOfEarlierKeysIsKeyedAgain) {
  // Unmarked, and marked with a revision of the rules alone, with no word of the data they read.
  for (const char* marking : {"", "INSERT INTO name_keys VALUES (2)"}) {
    SCOPED_TRACE(marking);
    host.stop();
    for (const char* file : {"accounts.sqlite", "accounts.sqlite-wal"})
      std::filesystem::remove(host.dataFolder() / file);
    {
      standin::Database earlier(host.dataFolder() / "accounts.sqlite", false);
      earlier.run(
          "CREATE TABLE accounts (name BLOB PRIMARY KEY, password_hash BLOB, user BLOB UNIQUE, name_key "
          "BLOB)");
      earlier.run("CREATE TABLE name_keys (version INTEGER)");
      if (*marking) earlier.run(marking);
      const auto add = [&](const char* name, const char* key, const char* password, const char* user) {
        earlier.run("INSERT INTO accounts VALUES (?, ?, ?, ?)",
                    {std::string(name), standin::secrets::hashPassword(password, true), std::string(user),
                     std::string(key)});
      };
      // Keyed as they were: case and width folded, and nothing more.
      add("Tom@test.cn", "tom@test.cn", "secret", "utom");
      // This name begins with a Cyrillic letter. Its old key differs from the first one's, so both
      // accounts could exist; by the present rules the two keys are the same.
      add("Тom@test.cn", "\u0442om@test.cn", "other", "ucyrillic");
    }
    host.start();
    // Both names now lead to the same key, so the password decides which account is meant. One
    // that fits neither is refused, and a third name of that look cannot be registered.
    EXPECT_TRUE(call(&UserLogin::login, "tom@test.cn", "secret").isSuccess());
    EXPECT_TRUE(call(&UserLogin::login, "Тom@test.cn", "other").isSuccess());
    EXPECT_EQ(call(&UserLogin::login, "tom@test.cn", "wrong").message, "wrong_password");
    EXPECT_EQ(call(&UserLogin::registe, "Tοm@test.cn", "third").message, "name_taken");
    // Started once more, to show that a store already keyed again opens as well and still finds
    // its accounts.
    host.stop();
    host.start();
    EXPECT_TRUE(call(&UserLogin::login, "TOM@test.cn", "secret").isSuccess());
  }
}

TEST_F(StandinAccountCentre, ATicketWorksOnceAndOnlyForAWhile) {
  const std::string ticket = call(&UserLogin::registe, "a@b.cn", "secret").message;
  // Taken before the clock moves and never used, so its refusal later can only come from its age.
  const std::string late = call(&UserLogin::login, "a@b.cn", "secret").message;
  EXPECT_TRUE(call(&UserLogin::getUser, ticket).isSuccess());
  // The first use spent the ticket, although no time has passed.
  EXPECT_EQ(call(&UserLogin::getUser, ticket).status, "expired");
  host.skip(base::kHour);
  EXPECT_EQ(call(&UserLogin::getUser, late).status, "expired");
}

TEST_F(StandinAccountCentre, NoSecretReachesTheLogOrTheDisk) {
  const std::string password = "never-in-the-clear";
  const std::string ticket = call(&UserLogin::registe, "a@b.cn", password).message;
  const Answer pass = call(&UserLogin::getUser, ticket);
  ASSERT_NE(playerOf(pass), 0);
  const standin::WebSite site(host.server().centre(), "");
  // The JSON breaks off right after the password, so an error message quoting its input would put
  // the password into the log.
  EXPECT_EQ(site.post("/account/login", "{\"password\": \"" + password).status, 400);
  EXPECT_EQ(site.post("/account/login", "{\"name\": 1}").status, 400);

  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(host.dataFolder()))
    stored += base::readFile(file);
  // Guards the search below: if the account's name were not in these files either, not finding the
  // secrets would prove nothing.
  ASSERT_NE(stored.find("a@b.cn"), stored.npos);
  // Ticket, key and sign are as good as the password for getting in, so they are searched for too.
  for (const std::string& secret : {password, ticket, pass.password, pass.sign}) {
    EXPECT_EQ(stored.find(secret), stored.npos);
    EXPECT_FALSE(log.contains(secret));
  }
}

// Hashing a password takes a tenth of a second and tens of megabytes. Registrations by the dozen at once keep
// the hashing busy; the game's thread, which checks the pass of each login, does not wait for it.
TEST(StandinAccountCentreAtWork, APassIsCheckedWhilePasswordsAreHashed) {
  using Steady = std::chrono::steady_clock;
  const TempFolder folder;
  // The clock stands still at 0, so the pass cannot expire however long the hashing takes.
  standin::AccountCentre centre(
      standin::Options{.dataFolder = folder.path(), .now = [] { return int64_t{0}; }});
  const auto pass = centre.redeem(centre.signUp({"zhaoyun", "changban"}));
  // One registration is timed alone and serves as the unit for all that follows, so the test asks
  // the same of slow and fast machines.
  const auto started = Steady::now();
  centre.signUp({"machao", "xiliang"});
  const auto oneHash = Steady::now() - started;

  std::atomic<bool> isDone = false;
  std::vector<std::thread> floods;
  for (int flood = 0; flood < 4; ++flood) {
    // The number is captured by value because the loop changes it. Together with the counter it
    // makes each name new, so that every registration has a password to hash.
    floods.emplace_back([&, flood] {
      for (int i = 0; !isDone; ++i) centre.signUp({fmt::format("flood{}_{}", flood, i), "x"});
    });
  }
  // Gives the threads time to get their hashing under way before the first check.
  std::this_thread::sleep_for(oneHash);
  Steady::duration slowest{};
  for (int check = 0; check < 10; ++check) {
    const auto asked = Steady::now();
    EXPECT_EQ(centre.check(pass), standin::AccountCentre::Verdict::Valid);
    slowest = std::max(slowest, Steady::now() - asked);
    // Ten checks a fifth of a hash apart stretch over about two hashes, so they fall at different
    // points of the work.
    std::this_thread::sleep_for(oneHash / 5);
  }
  // Has to be set before the joins, since the threads run until they see it.
  isDone = true;
  for (auto& flood : floods) flood.join();
  // The slowest check counts, not the average: one that had to wait behind a whole hash would take
  // about twice what is allowed here.
  EXPECT_LT(slowest, oneHash / 2) << "one hash took "
                                  << std::chrono::duration_cast<std::chrono::milliseconds>(oneHash).count()
                                  << " ms";
}

}  // namespace
