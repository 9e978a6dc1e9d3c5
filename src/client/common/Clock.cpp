/*
 * Keeps the server's time as an offset from the device's clock, and turns durations into localized
 * text. setDeviationTime stores the gap, and later readings add it to the running device clock;
 * until then the offset is 0 and both clocks agree. Times handed in are bounded before any sum.
 * The player's creation time is stored already shifted, so the zone has to be set before it.
 */
#include "client/common/Clock.h"

#include "base/DeviceTime.h"
#include "client/common/NumberHelp.h"
#include "client/framework/Localization.h"

namespace client {
namespace {

using base::ceilDiv;
using base::kDay;
using base::kHour;
using base::kMinute;

constexpr std::string_view kZonePrefix = "MST";
constexpr double kMaxZoneHours = 24;
// Far beyond any real time, and small enough that sums of times from a message cannot overflow.
constexpr int64_t kMaxTime = int64_t{1} << 48;

int64_t bounded(int64_t time) { return std::clamp(time, -kMaxTime, kMaxTime); }

// "MST+8" gives 28800 and "MST-5" gives -18000. A text without the prefix, with nothing after it
// or with an unreadable number gives 0. The hours are clamped before the cast, since a double too
// large for the integer type must not be converted.
int64_t zoneShift(std::string_view zone) {
  if (!zone.starts_with(kZonePrefix) || zone.size() == kZonePrefix.size()) return 0;
  const int sign = zone[kZonePrefix.size()] == '-' ? -1 : 1;
  const double hours = NumberHelp::toNumber(zone.substr(kZonePrefix.size() + 1));
  return sign * static_cast<int64_t>(std::clamp(hours, -kMaxZoneHours, kMaxZoneHours) * kHour);
}

Clock::Type largestUnitOf(int64_t seconds) {
  if (seconds >= kDay) return Clock::Type::ONLYDAY;
  if (seconds >= kHour) return Clock::Type::ONLYHOURS;
  return seconds >= kMinute ? Clock::Type::ONLYMINS : Clock::Type::ONLYSECONDS;
}

}  // namespace

// Styles with a single unit of days, hours or minutes round up, so a wait that is not over does
// not show as 0: 3601 seconds are 2 hours in ONLYHOURS. Styles with several units split the time
// without rounding: 90061 seconds in AUTO are 1 day, 1 hour, 1 minute and 1 second.
std::string Clock::format(int64_t seconds, Type style) {
  seconds = NumberHelp::greateThanZero(seconds);
  const int64_t second = seconds % kMinute;
  const int64_t minute = seconds % kHour / kMinute;
  switch (style) {
    case Type::AUTO:
      if (seconds < kDay) return format(seconds, Type::NODAY);
      return raw_format_tran(Strings::TimeShortFormatWithDay, seconds / kDay, seconds % kDay / kHour, minute,
                             second);
    case Type::AUTOMAXTYPE: return format(seconds, largestUnitOf(seconds));
    case Type::AUTODAYORTIME: return format(seconds, seconds >= kDay ? Type::ONLYDAY : Type::NODAY);
    // The hours are not wrapped at a day: 90000 seconds show as 25 hours, 0 minutes, 0 seconds.
    case Type::NODAY: return raw_format_tran(Strings::TimeShortFormat, seconds / kHour, minute, second);
    case Type::ONLYDAY: return raw_format_tran(Strings::TimeOnlyDayFormat, ceilDiv(seconds, kDay));
    case Type::ONLYHOURS: return raw_format_tran(Strings::TimeOnlyHoursFormat, ceilDiv(seconds, kHour));
    case Type::ONLYMINS: return raw_format_tran(Strings::TimeOnlyMinusFormat, ceilDiv(seconds, kMinute));
    case Type::ONLYSECONDS: return _tr(Strings::TimeOnlySecondsFormat, {{"second", seconds}});
    case Type::MINSSCONDS: return raw_format_tran(Strings::TimeMinsSecondsFormat, seconds / kMinute, second);
  }
  return {};
}

void Clock::setDeviationTime(int64_t serverUtcTime) {
  _offset = bounded(serverUtcTime) - base::DeviceTime::Instance().now();
}

int64_t Clock::getCurServerUtcTime() const { return base::DeviceTime::Instance().now() + _offset; }

int64_t Clock::DiffWithServerTime(int64_t utcTime) const { return bounded(utcTime) - getCurServerUtcTime(); }

int64_t Clock::getTime(int64_t utcTime) const { return bounded(utcTime) + zoneShift(_zone); }

// The zone comes with the call, so this time does not depend on the stored zone or on when that is
// set.
void Clock::setServerOpenTime(int64_t utcTime, const std::string& zone) {
  _serverOpenTime = bounded(utcTime) + zoneShift(zone);
}

}  // namespace client
