#pragma once

#include <memory>

#include "engine/action/Task.h"
#include "schema/Messages.h"

namespace client {

class Battle;
class BattleScreen;

// Plays a record's events one after another on its battle's screen, and then shows how the battle ended.
class BattleReplay {
public:
  using Record = std::shared_ptr<const proto::NormalBattleResult>;

  explicit BattleReplay(Battle& battle) : _battle(battle) {}

  // The battle has accepted the record, and the screen is set up for it.
  void start(Record record);
  // Discards the replay in whatever wait it is.
  void stop();

private:
  engine::Task<> run(Record record, BattleScreen& screen);
  engine::Task<> playEvents(const proto::NormalBattleResult& record, BattleScreen& screen);

  Battle& _battle;
  engine::Task<> _loop;
};

// The animation factor and the time scale go back to 1.
void restoreNormalPace();

// The intro battle's record; null when its file is damaged. A missing file gives a battle without events, so
// that a new player still reaches the game.
BattleReplay::Record loadIntroRecord();
// The same, for a file that is there. Throws base::FileError.
BattleReplay::Record readIntroRecord();

}  // namespace client
