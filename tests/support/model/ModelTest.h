#pragma once

#include <optional>

#include "client/common/EventType.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/NetRegister.h"
#include "client/model/player/Player.h"
#include "support/core/CoreTest.h"
#include "support/model/RecordingNavigator.h"
#include "support/model/RecordingPrompts.h"

namespace support {

// The hub with every model, and no screen. The home screen counts as current; nobody is logged in yet.
class ModelTest : public CoreTest {
protected:
  static constexpr int64_t kPlayerId = 1001;

  ModelTest();

  // Plays a successful login: its result, the daily state and the full state. The player is of level 50, with
  // 1,000 gold, 100,000 coins, 100 stamina, 10 tokens, bags of 100 cells and nothing in them. The text is
  // merged into the full state: `logIn("id: 2 common { level: 5 } card { card { id: 1 config_id: 12050201 }
  // }")`.
  void logIn(const std::string& fullState = {});
  // Applies a client sync: `sync("item { action: Add object { id: 1 type_id: 20801002 count: 3 } }")`.
  void sync(const std::string& clientSync);
  // The text of the last login's `common` record with these changes, since that record always travels whole:
  // `sync("common {" + common("level: 6") + "}")`.
  std::string common(const std::string& changes = {}) const;

  // Starts the hub anew, for a model that reads its tables once, after `putRow`.
  void restart();
  // Counts a broadcast from now on: `const int& updates = countPosts(EventType::PLAYER_UPDATE);`
  const int& countPosts(const engine::NotificationCenter::Topic& topic);

  RecordingPrompts prompts;
  RecordingNavigator navigator;

private:
  std::string _common;
  std::deque<int> _counters;
  client::NetRegister _netRegister;
  std::optional<client::GameData> _hub;
};

}  // namespace support
