// The game as a server's messages reach it: a logged-in client on its home screen, without a window, hears
// each message through the network layer's own dispatch, with every model and screen that listens. A
// handler that throws on a message that decoded is a finding.
#include <google/protobuf/message.h>

#include <cstdio>

#include "base/Log.h"
#include "client/framework/Net.h"
#include "fuzz/Records.h"
#include "fuzz/Targets.h"
#include "schema/PbRegist.h"
#include "support/journey/Game.h"

namespace {

// Models and screens keep a little of what they heard, so a game is started afresh now and then.
constexpr int kRunsPerGame = 2000;
constexpr double kFrameSeconds = 1.0 / 30;
// How the game reports an exception that ended a piece of its work.
constexpr std::string_view kEscaped = "stack traceback:";
// A battle's record that holds an event that cannot be played is not replayed: the error that names it is
// reported and the player goes on to the result, as for a skip. That is its answer, not a finding.
constexpr std::string_view kUnplayableRecord = "event loop error:";

struct Session {
  Session() { game.loginAs(support::players::veteran()); }

  support::Game game;
  int runs = 0;
};

// Never destroyed at exit, when the test framework that its driver reports to has gone.
Session* session = nullptr;

// The game answers a message that does not decode by ending its callback with the error and a call trace.
// That is its answer, and the same for every such message, so the fuzzer sends none of them and says so once.
bool decodes(const fuzz::Record& record) {
  const auto message = schema::PbRegist::create(record.messageId);
  if (!message || message->ParseFromArray(record.body.data(), static_cast<int>(record.body.size())))
    return true;
  static bool isTold = false;
  if (!std::exchange(isTold, true)) {
    std::fprintf(stderr, "client-messages: message %d does not decode; no such message is sent\n",
                 record.messageId);
  }
  return false;
}

}  // namespace

TRELVONIC_FUZZ_TARGET("client-messages") {
  // A message that ends the session, as a forced log-out does, leaves the next input a new game.
  if (++session->runs > kRunsPerGame || !client::Net::find() || !client::net().isConnected) {
    fuzz::uncounted([] {
      delete std::exchange(session, nullptr);
      session = new Session;
    });
  }
  // Stands in for the driver's record of the log, which would keep every line of millions of runs.
  std::string escaped;
  const base::log::Listener listener([&](base::log::Level level, std::string_view line) {
    if (level == base::log::Level::Error && escaped.empty() && line.find(kEscaped) != line.npos &&
        line.find(kUnplayableRecord) == line.npos)
      escaped = line;
  });
  support::Game& game = session->game;
  const int64_t player = game.account().playerId;
  for (const auto& record : fuzz::records(input)) {
    if (!decodes(record)) continue;
    game.server.sendRaw(player, {record.messageId, player, std::string(record.body)});
    game.advance(kFrameSeconds);
    if (!escaped.empty()) fuzz::fail(fmt::format("message {} was not taken: {}", record.messageId, escaped));
  }
  game.advance(kFrameSeconds);
  if (!escaped.empty()) fuzz::fail("a message left work that failed: " + escaped);
}

TRELVONIC_FUZZ_PREPARE("client-messages") { session = new Session; }
