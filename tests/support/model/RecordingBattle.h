/*
 * Stands in for the battle screen: answers the models from fields that a test can set, and stores
 * or counts the calls they make.
 */
#pragma once

#include <vector>

#include "client/model/battle/ShownBattle.h"

namespace support {

// While it lives, a battle of this type is on the screen.
struct RecordingBattle : client::ShownBattle {
  explicit RecordingBattle(proto::FightType type) : type(type) {}

  proto::FightType type;
  // Changed by the test alone: start() only records, so getIsStartBattle() stays false until the
  // test sets this.
  bool hasBegun = false;
  std::vector<client::BattleStart> starts;
  int opponentUpdates = 0;
  int replays = 0;

  void start(const client::BattleStart& start) override { starts.push_back(start); }
  proto::FightType getFightType() const override { return type; }
  bool getIsStartBattle() const override { return hasBegun; }
  void updateArenaTargetPlayer(const proto::PVPArenaTarget&) override { ++opponentUpdates; }
  void onArenaBattleResult(const proto::PVPArenaFightResultS2C&) override { ++replays; }
};

}  // namespace support
