#pragma once

#include <functional>

#include "base/Date.h"

namespace standin {

// The server's time, in epoch seconds, and its calendar.
class Clock {
public:
  static constexpr char kZoneName[] = "MST+8";
  static constexpr int64_t kZoneShift = 8 * base::kHour;

  explicit Clock(std::function<int64_t()> source) : _source(std::move(source)) {}

  int64_t now() const { return _source(); }
  base::Date date() const { return dateOf(now()); }
  int64_t today() const { return dayOf(now()); }

  static base::Date dateOf(int64_t time) { return base::Date::fromSeconds(time + kZoneShift); }
  // Days are numbered from the epoch, and begin at the server's midnight.
  static int64_t dayOf(int64_t time) { return base::floorDiv(time + kZoneShift, base::kDay); }
  static int64_t startOf(int64_t day) { return day * base::kDay - kZoneShift; }

  // The tables count weekdays from Sunday, which is 0; -1 is every day.
  template <class Weekdays>
  bool isTodayAmong(const Weekdays& weekdays) const {
    for (const int weekday : weekdays) {
      if (weekday == -1 || weekday == date().wday - 1) return true;
    }
    return false;
  }

  bool isBetweenMinutes(int opening, int closing) const {
    const int64_t minute = date().secondOfDay() / base::kMinute;
    return opening <= minute && minute < closing;
  }

private:
  std::function<int64_t()> _source;
};

}  // namespace standin
