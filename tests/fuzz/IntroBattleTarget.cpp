// The intro's battle record, as the data folder may hold one in place of the packed one: the game refuses it
// with a line in the log, or the battle screen plays it to its end, as a new player watches it.
#include "base/Files.h"
#include "base/Log.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/battle/BattleStart.h"
#include "engine/scene/Director.h"
#include "fuzz/Targets.h"
#include "support/journey/Game.h"

namespace {

// Models and screens keep a little of what they saw, so a game is started afresh now and then.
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

// Never destroyed at exit, when the test framework that its driver reports to has gone.
Session* session = nullptr;

}  // namespace

TRELVONIC_FUZZ_TARGET("intro-battle") {
  if (++session->runs > kRunsPerGame) {
    fuzz::uncounted([] {
      delete std::exchange(session, nullptr);
      session = new Session;
    });
  }
  // Stands in for the driver's record of the log, which would keep every line of the whole run.
  const base::log::Listener quiet([](base::log::Level, std::string_view) {});
  support::Game& game = session->game;
  base::writeFileAtomically(game.writableFolder() / "img/battle_play.dat", input);
  client::navigator().go(client::route::Battle{client::fight::Intro{}});
  for (double watched = 0; watched < kWatchedSeconds && !game.shows("StoryPrintView"); watched += kFrame) {
    if (game.shows("BattleDialogueView")) game.tapAt(engine::screenCenter());
    game.advance(kFrame);
  }
  client::navigator().go(client::route::MainStage{});
  game.advance(kFrame);
}

TRELVONIC_FUZZ_PREPARE("intro-battle") { session = new Session; }
