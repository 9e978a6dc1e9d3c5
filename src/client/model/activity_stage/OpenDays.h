#pragma once

#include <algorithm>

#include "base/Date.h"

namespace client {

// The days from `now` to the next of `weekdays` (0 is Sunday); 7 when there is none sooner.
template <class Weekdays>
int daysToNextOpenDay(const Weekdays& weekdays, const base::Date& now, bool isTodayOver) {
  constexpr int kWeek = 7;
  int nearest = kWeek;
  for (const int weekday : weekdays) {
    const int days = static_cast<int>(base::floorMod(weekday - (now.wday - 1), kWeek));
    if (days > 0 || !isTodayOver) nearest = std::min(nearest, days);
  }
  return nearest;
}

}  // namespace client
