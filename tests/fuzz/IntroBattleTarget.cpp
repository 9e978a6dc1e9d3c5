// The intro's battle record, as the data folder may hold one in place of the packed one: the game refuses it
// with a line in the log, or the battle screen plays it to its end, as a new player watches it.
#include "base/Files.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/battle/BattleStart.h"
#include "engine/scene/Director.h"
#include "fuzz/Targets.h"
#include "support/journey/Game.h"

namespace {

// The driver keeps every line of the log, so a game is started afresh now and then.
constexpr int kRunsPerGame = 100;
constexpr double kWatchedSeconds = 12;
constexpr double kFrame = 0.2;

struct Session {
  Session() {
    // In place before the game looks for it, so that every run reads it again.
    base::writeFileAtomically(game.writableFolder() / "img/battle_play.dat", "");
    game.loginAs(support::players::veteran());
  }

  support::Game game;
  int runs = 0;
};

}  // namespace

TRELVONIC_FUZZ_TARGET("intro-battle") {
  // Never destroyed at exit, when the test framework that its driver reports to has gone.
  static Session* session = nullptr;
  if (!session || ++session->runs > kRunsPerGame) {
    delete std::exchange(session, nullptr);
    session = new Session;
  }
  support::Game& game = session->game;
  base::writeFileAtomically(game.writableFolder() / "img/battle_play.dat", input);
  client::navigator().go(client::route::Battle{client::fight::Intro{}});
  for (double watched = 0; watched < kWatchedSeconds && !game.shows("StoryPrintView"); watched += kFrame) {
    if (game.shows("BattleDialogueView")) game.tapAt(engine::screenCenter());
    game.advance(kFrame);
  }
  client::navigator().go(client::route::MainStage{});
  game.advance(kFrame);
  (void)game.log().takeError("");
}
