#pragma once

#include <cstdint>

#include "schema/Messages.h"

namespace client {

// The player before a fight and after it. Make it before the fight's sync is applied.
struct PlayerGains {
  struct Standing {
    int level = 1;
    int leadShip = 0;
    int spirit = 0;
    int friendLimit = 0;
    // Of the way to the next level; afterwards it includes 100 for each level gained.
    double percent = 0;
  };

  // A part that the sync lacks is no change.
  explicit PlayerGains(const proto::ClientSync& sync);

  bool isLevelUp() const { return after.level != before.level; }

  Standing before;
  Standing after;
  int64_t coin = 0;
  int64_t experience = 0;
  int64_t money = 0;
  int64_t cardSoul = 0;
};

}  // namespace client
