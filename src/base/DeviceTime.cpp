#include "base/DeviceTime.h"

#include <ctime>

namespace base {
namespace {
// Keeps a sum of simulated frames from falling a hair short of the second that it should reach.
constexpr double kRoundingSlack = 1e-3;
}  // namespace

double DeviceTime::precise() const {
  if (_simulated) return *_simulated;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t DeviceTime::now() const { return static_cast<int64_t>(std::floor(precise() + kRoundingSlack)); }

int64_t DeviceTime::zoneShift(int64_t time) const {
  if (_zoneShift) return *_zoneShift;
  const std::time_t moment = time;
  std::tm local{};
  return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

}  // namespace base
