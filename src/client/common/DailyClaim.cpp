/*
 * Decides whether a new day has begun by comparing the seconds elapsed since a moment with those
 * its day had left.
 */
#include "client/common/DailyClaim.h"

#include "base/Date.h"
#include "base/DeviceTime.h"
#include "base/Saturating.h"
#include "client/common/Clock.h"

namespace client {

bool isPastMidnightSince(int64_t lastTime) {
  const int64_t wallTime = base::saturatedSum(lastTime, base::DeviceTime::Instance().zoneShift(lastTime));
  const int64_t elapsed = base::saturatedDifference(Clock::Instance().getCurServerUtcTime(), lastTime);
  // At 23:00 a day has 3600 seconds left: 3600 elapsed are not yet enough, 3601 are.
  return elapsed > base::kDay - base::floorMod(wallTime, base::kDay);
}

}  // namespace client
