#pragma once

#include "protocol/battle.pb.h"
#include "schema/Messages.h"
#include "standin/battle/Army.h"

namespace standin {

// All that decides a fight: the same encounter always runs the same way.
struct Encounter {
  Army attackers;
  Army defenders;
  int stage = 0;  // Gives the terrain and the scenery; 0 for open ground.
  uint64_t seed = 0;
};

// A finished fight.
struct Fight {
  struct Fall {
    int event;  // The number of events up to and with the fall.
    int cell;
  };

  proto::NormalBattleResult record;
  int rounds = 0;
  int attackersLost = 0;
  std::vector<Fall> defendersFallen;
  // What each side has left at the end: its warriors in the order of its army, and its wall.
  struct Remains {
    std::vector<int64_t> hp;
    int64_t wallHp = 0;
  };
  Remains attackersLeft;
  Remains defendersLeft;

  bool isWon() const {
    return record.result().result_type() == proto::NormalBattleResult::Outcome::BlueGroupWin;
  }
  // Lets the last defenders to fall leave a chest each.
  void dropChests(int count);
};

// A side wins by felling every enemy or by breaking the enemy's wall. After 30 rounds the defenders have
// held.
Fight simulate(const Encounter& encounter);

}  // namespace standin
