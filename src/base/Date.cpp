/*
 * Converts between wall-clock seconds and calendar fields through the C library's UTC functions,
 * so no time zone enters the arithmetic. fromSeconds is where wday and yday are worked out;
 * fromNumber goes through toSeconds and back to it to have them filled.
 */
#include "base/Date.h"

#include <ctime>

namespace base {
namespace {
// The years 1 to 9999: a wild value from outside still gives a date whose fields can be computed with.
constexpr int64_t kEarliest = -62135596800;
constexpr int64_t kLatest = 253402300799;
}  // namespace

Date Date::fromSeconds(int64_t wallSeconds) {
  const std::time_t moment = std::clamp(wallSeconds, kEarliest, kLatest);
  std::tm parts{};
  gmtime_r(&moment, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,     parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday + 1, parts.tm_yday + 1};
}

Date Date::fromNumber(int64_t yyyymmdd) {
  const Date midnight{static_cast<int>(yyyymmdd / 10000 % 10000), static_cast<int>(yyyymmdd / 100 % 100),
                      static_cast<int>(yyyymmdd % 100)};
  // The round trip also carries a day past the month's end into the next month: 20260230 becomes 2
  // March 2026.
  return fromSeconds(midnight.toSeconds());
}

int64_t Date::toSeconds() const {
  std::tm parts{.tm_sec = sec,
                .tm_min = min,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900};
  return timegm(&parts);
}

std::string Date::toString() const {
  return fmt::format("{}/{:02}/{:02}/ {:02}:{:02}:{:02}", year, month, day, hour, min, sec);
}

}  // namespace base
