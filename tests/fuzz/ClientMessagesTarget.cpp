// The game as a server's messages reach it: a logged-in client on its home screen, without a window, hears
// each message through the network layer's own dispatch, with every model and screen that listens.
#include "client/framework/Net.h"
#include "fuzz/Records.h"
#include "fuzz/Targets.h"
#include "support/journey/Game.h"

namespace {

// The driver keeps every line of the log, so a game is started afresh now and then.
constexpr int kRunsPerGame = 200;
constexpr double kFrameSeconds = 1.0 / 30;

struct Session {
  Session() { game.loginAs(support::players::veteran()); }

  support::Game game;
  int runs = 0;
};

}  // namespace

TRELVONIC_FUZZ_TARGET("client-messages") {
  // Never destroyed at exit, when the test framework that its driver reports to has gone.
  static Session* session = nullptr;
  // A message that ends the session, as a forced log-out does, leaves the next input a new game.
  if (!session || ++session->runs > kRunsPerGame || !client::Net::find() || !client::net().isConnected) {
    delete std::exchange(session, nullptr);
    session = new Session;
  }
  support::Game& game = session->game;
  const int64_t player = game.account().playerId;
  for (const auto& record : fuzz::records(input)) {
    game.server.sendRaw(player, {record.messageId, player, std::string(record.body)});
    game.advance(kFrameSeconds);
  }
  game.advance(kFrameSeconds);
  // A message that does not decode, or that a handler refuses, ends its callback with a logged error: that is
  // the game's answer to it, not a fault.
  (void)game.log().takeError("");
}
