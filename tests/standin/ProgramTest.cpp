#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "protocol/connection.pb.h"
#include "protocol/friend.pb.h"
#include "protocol/login.pb.h"
#include "schema/Messages.h"
#include "shell/account/UserLogin.h"
#include "shell/http/SocketHttp.h"
#include "shell/net/TcpTransport.h"
#include "standin/record.pb.h"
#include "standin/storage/Database.h"
#include "support/base/Folders.h"
#include "support/standin/StandinProcess.h"

namespace {

using namespace std::chrono_literals;
using Answer = shell::UserLogin::Answer;
namespace record = Trelvonic::Record;

// The condition does the work of polling as well as the check, and it runs at least once before
// the deadline is looked at. After 30 seconds an exception ends the test instead of letting it
// hang.
template <class Test>
void waitUntil(Test isDone) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nothing came");
    std::this_thread::sleep_for(2ms);
  }
}

struct StandinProgram : testing::Test, base::Owner {
  // Events that do not match are dropped, also those of other links. Messages must therefore be
  // awaited in the order in which they arrive.
  template <class M>
  M await(shell::LinkId link) {
    M message;
    waitUntil([&] {
      const auto event = transport.poll();
      // The body is parsed only after link and message id have matched, so no foreign frame is
      // read into the message.
      return event && event->link == link && event->frame.messageId == schema::PbMsgId<M> &&
             message.ParseFromString(event->frame.body);
    });
    return message;
  }

  shell::LinkId logIn(int port, const Answer& pass) {
    proto::Login login;
    login.set_property(login.Force);
    login.set_name(pass.user);
    login.set_key(pass.password);
    login.set_sign(pass.sign);
    const auto link = transport.open({"127.0.0.1", port});
    // The link's first event is awaited before the login is sent, since open returns before
    // anything has been heard from the other side.
    waitUntil([&] {
      const auto event = transport.poll();
      return event && event->link == link;
    });
    transport.send(link, {schema::PbMsgId<proto::Login>, 0, login.SerializeAsString()});
    return link;
  }

  // Signing up takes two requests: the registration's answer carries a message, and getUser turns
  // that into the pass used for logging in.
  Answer signUp(const std::string& site) {
    shell::UserLogin centre({.url = site + "/account"});
    std::optional<Answer> answer;
    centre.registerScriptHandler({this, [&](const Answer& arrived) { answer = arrived; }});
    centre.registe("a@b.cn", "secret");
    waitUntil([&] { return http.deliver(), answer.has_value(); });
    // The first answer is taken out and the variable emptied in one step. Otherwise the next wait
    // would end at once on the old answer.
    centre.getUser(std::exchange(answer, std::nullopt)->message);
    waitUntil([&] { return http.deliver(), answer.has_value(); });
    return *answer;
  }

  support::TempFolder folder;
  shell::SocketHttp http;
  shell::TcpTransport transport;
};

TEST_F(StandinProgram, ServesOverRealSocketsAndEndsCleanly) {
  support::StandinProcess server(folder.path(), {"--clock", "2026-03-02 10:00"});
  std::string news;
  http.get(server.site() + "/notice/news.json", 8,
           {this, [&](const shell::HttpResponse& page) { news = page.body; }});
  const Answer pass = signUp(server.site());
  // The page may already have come while signUp was delivering, in which case this wait ends after
  // one round.
  waitUntil([&] { return http.deliver(), !news.empty(); });
  EXPECT_THAT(news, testing::HasSubstr("login_notice"));

  const int port =
      await<proto::ValidGateServerInformation>(transport.open({"127.0.0.1", server.gatePort()})).port();
  const auto first = logIn(port, pass);
  const int64_t player = await<proto::LoginResult>(first).player_id();
  // 10:00 on the server's clock is 02:00 UTC, so the time is read as UTC+8. The margin of 120
  // seconds covers the start and the sign-up.
  EXPECT_NEAR(await<proto::SyncTime>(first).receive_message_time(), 1772416800, 120);
  // The same account logs in a second time on a new link, and the first link has to be told that
  // it was displaced.
  logIn(port, pass);
  await<proto::ForceOffline>(first);
  EXPECT_TRUE(server.stop());

  // A new process on the same folder has to find the same player, which shows that the account
  // outlived the first one.
  support::StandinProcess again(folder.path());
  EXPECT_EQ(await<proto::LoginResult>(logIn(again.gamePort(), pass)).player_id(), player);
}

// The console of a program started while it lives: what the program writes to its standard error goes to a
// file, which the test reads.
class CapturedConsole {
public:
  explicit CapturedConsole(std::filesystem::path file)
      : _file(std::move(file)), _saved(::dup(STDERR_FILENO)) {
    // Close-on-exec applies to this descriptor only. The copy that dup2 puts on standard error
    // does not inherit the flag, so a started program still writes to the file.
    const int output = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(output, STDERR_FILENO);
    ::close(output);
  }
  ~CapturedConsole() { restore(); }

  void restore() {
    // The saved descriptor becomes -1 once it is put back, so the destructor does nothing after an
    // explicit restore.
    if (_saved < 0) return;
    ::dup2(_saved, STDERR_FILENO);
    ::close(std::exchange(_saved, -1));
  }
  std::vector<std::string> lines() const {
    std::ifstream input(_file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    return lines;
  }

private:
  std::filesystem::path _file;
  int _saved;
};

// Overwrites one part of what the store keeps, in the world's row or a player's, as a damaged disk would.
void damagePart(const std::filesystem::path& folder, int64_t player, const std::string& name) {
  standin::Database store(folder / "game.sqlite", true);
  const auto damage = [&](record::Parts& parts) {
    for (auto& part : *parts.mutable_part()) {
      // In protobuf's encoding a byte of 0xff announces a further byte, so four of them begin a
      // number that never ends and the part cannot be parsed.
      if (part.name() == name) part.set_content("\xff\xff\xff\xff");
    }
  };
  // Player 0 stands for the world, whose row holds the parts directly; a player's parts sit inside
  // a larger record that has to be unpacked and packed again.
  if (player == 0) {
    record::Parts parts;
    parts.ParseFromString(store.run("SELECT parts FROM world").at(0).bytes(0));
    damage(parts);
    store.run("UPDATE world SET parts = ?", {{parts.SerializeAsString()}});
  } else {
    record::Player record;
    record.ParseFromString(store.run("SELECT record FROM players WHERE id = ?", {player}).at(0).bytes(0));
    damage(*record.mutable_parts());
    store.run("UPDATE players SET record = ? WHERE id = ?", {record.SerializeAsString(), player});
  }
}

// A damaged part of a player or of the world stops the server as it starts: whoever runs it reads one line,
// naming the store and the part.
TEST_F(StandinProgram, DamageIsToldInOneLineOnTheConsole) {
  for (const bool isOfAPlayer : {true, false}) {
    const std::string part = isOfAPlayer ? "Trelvonic.Record.MailBox" : "Trelvonic.Record.Guilds";
    SCOPED_TRACE(part);
    const support::TempFolder data;
    int64_t player = 0;
    {
      // The inner block ends this server before its store is opened and altered.
      support::StandinProcess server(data.path());
      player = await<proto::LoginResult>(logIn(server.gamePort(), signUp(server.site()))).player_id();
    }
    damagePart(data.path(), isOfAPlayer ? player : 0, part);
    // Capturing begins after the healthy run, so the file holds only the output of the start that
    // fails.
    CapturedConsole captured(folder.path() / "console.txt");
    EXPECT_THROW(support::StandinProcess{data.path()}, std::runtime_error);
    // The console is put back before the checks, so that their own messages are not written into
    // the file.
    captured.restore();
    const auto lines = captured.lines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], testing::HasSubstr("game.sqlite"));
    EXPECT_THAT(lines[0], testing::HasSubstr("the stored " + part + " is damaged"));
  }
}

}  // namespace
