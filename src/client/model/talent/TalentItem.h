#pragma once

#include <cstdint>

#include "client/model/talent/TalentData.h"

namespace client {

// A talent level as one player has it. The player and the screens share one item, so all see its timer.
struct TalentItem : TalentLevel {
  static constexpr int64_t kIdle = 0;
  static constexpr int64_t kAwaitingAnswer = -1;

  explicit TalentItem(const TalentLevel& level) : TalentLevel(level) {}

  int64_t timer = kIdle;  // One of the above, or the epoch second at which the level-up ends.
};

}  // namespace client
