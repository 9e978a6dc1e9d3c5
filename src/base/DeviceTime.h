#pragma once

#include <cstdint>
#include <optional>

#include "base/Service.h"

namespace base {

// The device's clock and time zone: the real ones, until a test sets them.
class DeviceTime : public Service<DeviceTime> {
public:
  // Seconds since the Unix epoch.
  double precise() const;
  int64_t now() const;
  // What to add to `time` to get the device's wall clock.
  int64_t zoneShift(int64_t time) const;

  // Stops the clock at this time; from then on only `advance` moves it.
  void set(double time) { _simulated = time; }
  void advance(double seconds) { set(precise() + seconds); }
  void setZoneShift(int64_t seconds) { _zoneShift = seconds; }

private:
  std::optional<double> _simulated;
  std::optional<int64_t> _zoneShift;
};

}  // namespace base
