/*
 * Checks the Clock singleton's server time, time zones, calendar dates and duration texts. The
 * fixture supplies the device's time, which moves when a test calls advance or sets it, so the
 * results are exact to the second.
 */
#include "support/core/CoreTest.h"

namespace {

using namespace client;
using base::kDay;
using base::kHour;
using CoreClock = support::CoreTest;

TEST_F(CoreClock, ServerTimeFollowsTheOffsetAndTheZone) {
  Clock& clock = Clock::Instance();
  EXPECT_EQ(clock.getCurServerTime(), kStartTime + 8 * kHour);

  clock.setDeviationTime(kStartTime + 100);
  advance(5);
  // The server stands at kStartTime + 105 after the five seconds, and the difference is the given
  // time minus the server's.
  EXPECT_EQ(clock.DiffWithServerTime(kStartTime), -105);
  // Half hours count, 5.5 h being 19800 s. A zone that does not follow the MST form with a number
  // shifts nothing.
  for (const auto& [zone, shift] :
       {std::pair{"MST-5", -5 * kHour}, {"MST+5.5", 19800}, {"UTC+8", 0}, {"MST", 0}, {"MST+x", 0}}) {
    clock.setTimeZone(zone);
    EXPECT_EQ(clock.getTime(1000), 1000 + shift) << zone;
  }
  clock.setServerOpenTime(1000, "MST+1");
  EXPECT_EQ(clock.getServerOpenTime(), 1000 + kHour);
}

TEST_F(CoreClock, DatesAreTheServersWhateverTheDevicesZone) {
  deviceTime.setZoneShift(-7 * kHour);
  const base::Date now = Clock::Instance().getCurServerTimeAsTable();
  EXPECT_THAT(now, testing::FieldsAre(2026, 6, 10, 12, 0, 0, 4, 161));
  EXPECT_EQ(Clock::getTimeByDate(20260610), Clock::Instance().getCurServerTime() - 12 * kHour);
  // 4 January 2026 is a Sunday: weeks begin on Monday, and the days before the year's first Monday
  // are week 0.
  EXPECT_EQ(base::Date::fromNumber(20260104).weekOfYear(), 0);
  EXPECT_EQ(base::Date::fromNumber(20260105).weekOfYear(), 1);
}

TEST_F(CoreClock, Durations) {
  using enum Clock::Type;
  // 3725 s and 90061 s have remainders in each smaller unit, which shows that the single-unit
  // styles round up: 62 min 5 s reads as 63 minutes, while MINSSCONDS keeps 62:05.
  constexpr int64_t kShort = kHour + 125;
  constexpr int64_t kLong = kDay + kHour + 61;
  const std::tuple<Clock::Type, int64_t, const char*> cases[] = {
      {AUTO, kShort, "01:02:05"},   {AUTO, kLong, "1天 01:01:01"},
      {AUTO, -5, "00:00:00"},       {AUTOMAXTYPE, kShort, "2小时"},
      {AUTOMAXTYPE, kLong, "2天"},  {AUTOMAXTYPE, 59, "59秒"},
      {AUTODAYORTIME, kDay, "1天"}, {AUTODAYORTIME, kDay - 1, "23:59:59"},
      {NODAY, kLong, "25:01:01"},   {ONLYDAY, 0, "0天"},
      {ONLYDAY, 1, "1天"},          {ONLYHOURS, kLong, "26小时"},
      {ONLYMINS, kShort, "63分钟"}, {MINSSCONDS, kShort, "62:05"}};
  for (const auto& [style, seconds, text] : cases) EXPECT_EQ(Clock::format(seconds, style), text);
}

}  // namespace
