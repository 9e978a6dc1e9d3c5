#include "client/model/arena/ArenaSchedule.h"

#include <stdexcept>

#include "client/config/AllConfig.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/activity_stage/OpenDays.h"
#include "config/activity.pb.h"

namespace client {

namespace {

const auto& arenaRow(const auto& table) {
  for (const auto& row : table) {
    if (row.activity_id() == ACI_ID_ARENA) return row;
  }
  throw std::runtime_error("the arena needs a row in both the activity and the dailyevent table");
}

}  // namespace

ArenaSchedule::ArenaSchedule() {
  const auto& activity = arenaRow(AllConfig::activity());
  _openDate = activity.open_date();
  _closeDate = activity.close_date();
  _weekdays.assign(activity.week_date().begin(), activity.week_date().end());
  if (_weekdays.empty()) throw std::runtime_error("the arena's activity names no weekday");
  if (_weekdays.front() < 0) _weekdays = {0, 1, 2, 3, 4, 5, 6};

  const auto& window = arenaRow(AllConfig::dailyevent());
  _openSecond = window.open_time() * base::kMinute;
  _closeSecond = window.close_time() * base::kMinute;
}

int ArenaSchedule::dayOffset(const base::Date& now) const {
  // The closing second already ends the day: still counting today then would make the time to the next
  // opening negative, and the waiting room would let the player in as the window shuts.
  return daysToNextOpenDay(_weekdays, now, now.secondOfDay() >= _closeSecond);
}

ArenaTime ArenaSchedule::leftTime(const base::Date& now) const {
  const int today = now.toNumber();
  if (today < _openDate || (_closeDate >= 0 && today > _closeDate)) return {};

  const int64_t second = now.secondOfDay();
  const int days = dayOffset(now);
  if (days == 0 && second >= _openSecond) return {_closeSecond - second, ArenaPhase::Open};
  return {days * base::kDay + _openSecond - second,
          second >= _closeSecond ? ArenaPhase::Over : ArenaPhase::Waiting};
}

}  // namespace client
