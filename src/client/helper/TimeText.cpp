/*
 * Formats seconds as a clock or a count of days, with timeLeftText() leaving anything up to one
 * day to clockText().
 */
#include "client/helper/TimeText.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Date.h"
#include "client/framework/Localization.h"

namespace client {

std::string clockText(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  // Hours do not wrap at a day, so 25 hours read "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / base::kHour, seconds % base::kHour / base::kMinute,
                     seconds % base::kMinute);
}

std::string timeLeftText(int64_t seconds) {
  if (seconds <= base::kDay) return clockText(seconds);
  return _tr("day %{count}", {{"count", base::ceilDiv(seconds, base::kDay)}});
}

}  // namespace client
