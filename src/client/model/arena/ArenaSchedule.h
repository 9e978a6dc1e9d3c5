#pragma once

#include <cstdint>
#include <vector>

#include "base/Date.h"

namespace client {

enum class ArenaPhase { Waiting = 1, Open = 2, Over = 3 };

struct ArenaTime {
  int64_t seconds = 0;  // Until the close while open, otherwise until the next opening.
  ArenaPhase state = ArenaPhase::Waiting;
  bool operator==(const ArenaTime&) const = default;
};

// The days and hours at which the arena opens, on the server's wall clock.
class ArenaSchedule {
public:
  // Throws when the tables lack the arena's activity.
  ArenaSchedule();

  ArenaTime leftTime(const base::Date& now) const;
  int dayOffset(const base::Date& now) const;

private:
  int _openDate = 0;
  int _closeDate = 0;  // Negative: there is no last day.
  std::vector<int> _weekdays;
  int64_t _openSecond = 0;
  int64_t _closeSecond = 0;
};

}  // namespace client
