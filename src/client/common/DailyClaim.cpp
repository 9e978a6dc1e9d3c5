#include "client/common/DailyClaim.h"

#include "base/Date.h"
#include "base/DeviceTime.h"
#include "client/common/Clock.h"

namespace client {

bool isPastMidnightSince(int64_t lastTime) {
  const int64_t wallTime = lastTime + base::DeviceTime::Instance().zoneShift(lastTime);
  const int64_t elapsed = Clock::Instance().getCurServerUtcTime() - lastTime;
  return base::floorMod(wallTime, base::kDay) + elapsed > base::kDay;
}

}  // namespace client
