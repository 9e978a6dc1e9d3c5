/*
 * Words the distance between a moment and now, more coarsely the older it is. Both public
 * functions subtract with saturation, give nothing for a future moment and share ageText for the
 * rest. They differ in the clock they read, and only timeAgoText has its own words for less than a
 * minute.
 */
#include "client/common/TimeAgo.h"

#include <algorithm>

#include "base/Date.h"
#include "base/DeviceTime.h"
#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/framework/Localization.h"

namespace client {
namespace {

using base::kDay;
using base::kHour;
using base::kMinute;

// A little more than a day, so that a count of days begins slightly late.
constexpr int64_t kCountedDay = 87840;
constexpr int64_t kMostDaysShown = 7;

std::string ageText(int64_t age) {
  // lastLogoutText passes ages below a minute too, which the lower bound shows as 1 instead of 0.
  if (age < kHour) return _tr("%{miniute}ago", {{"miniute", std::max<int64_t>(1, age / kMinute)}});
  if (age < kDay) return _tr("%{hour}hour_ago", {{"hour", age / kHour}});
  if (age < 2 * kDay) return _tr("yesterday");
  if (age < 3 * kDay) return _tr("before_yesterday");
  // Exactly three days, 259200 seconds, round up to 3; the count turns to 4 only after 263520
  // seconds, and it stops at 7.
  return _tr("%{day}day_ago", {{"day", std::min(kMostDaysShown, base::ceilDiv(age, kCountedDay))}});
}

}  // namespace

std::string timeAgoText(int64_t time) {
  const int64_t age = base::saturatedDifference(base::DeviceTime::Instance().now(), time);
  if (age < 0) return {};
  return age < kMinute ? _tr("just_now") : ageText(age);
}

std::string lastLogoutText(int64_t logoutTime) {
  const int64_t age = base::saturatedDifference(Clock::Instance().getCurServerUtcTime(), logoutTime);
  return age < 0 ? std::string() : _tr("last_logout_time") + ageText(age);
}

}  // namespace client
