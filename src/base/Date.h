#pragma once

#include <cstdint>
#include <string>

namespace base {

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

// Division that rounds towards minus infinity, and the remainder that goes with it.
constexpr int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
constexpr int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }
constexpr int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// A moment on a wall clock. Wall-clock seconds are epoch seconds plus a zone's shift.
struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int min = 0;
  int sec = 0;
  int wday = 5;  // 1 is Sunday.
  int yday = 1;

  static Date fromSeconds(int64_t wallSeconds);
  static Date fromNumber(int64_t yyyymmdd);

  int64_t toSeconds() const;
  int toNumber() const { return year * 10000 + month * 100 + day; }
  int64_t secondOfDay() const { return hour * kHour + min * kMinute + sec; }
  // Weeks begin on Monday; the days before the year's first Monday are week 0.
  int weekOfYear() const { return (yday + 6 - (wday + 5) % 7) / 7; }
  // "2026/01/31/ 18:05:00"
  std::string toString() const;
};

}  // namespace base
