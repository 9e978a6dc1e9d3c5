#pragma once

#include <cstdint>

#include "config/deed.pb.h"
#include "schema/AllConfig.h"

namespace standin {

class Player;

// What a player has done and reached, for tasks, achievements and the like.
class Deeds {
public:
  explicit Deeds(Player& player) : _player(player) {}

  // An action. Every feature hears of it.
  void add(cfg::Deed deed, int64_t count = 1);
  // A standing that cannot be read from the player's state, such as a best streak.
  void set(cfg::Deed deed, int64_t standing);
  // `stage` is for STAGE_PASSED alone.
  int64_t progress(cfg::Deed deed, int stage = 0) const;

private:
  int64_t recorded(cfg::Deed deed) const;

  Player& _player;
};

}  // namespace standin
