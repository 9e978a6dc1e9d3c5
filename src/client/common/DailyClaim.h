#pragma once

#include <cstdint>

namespace client {

// The rule of all that may be done once a day: the server's time must lie beyond the midnight that ended
// the day of `lastTime` in the device's own zone.
bool isPastMidnightSince(int64_t lastTime);

}  // namespace client
