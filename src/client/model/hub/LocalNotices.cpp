/*
 * Prepares four daily reminders, two for the boss and two for the feast, and later passes them to
 * the device. The texts and times are fixed when initNotification2 runs, so it has to come before
 * setNotifice and again after a change.
 */
#include "client/model/hub/LocalNotices.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "shell/device/Device.h"

namespace client {
namespace {

// The positions of the two feasts' opening times.
constexpr int kFirstFeast = 1;
constexpr int kSecondFeast = 3;

std::string timeOfDay(int minute) {
  // A negative minute counts as midnight. 750 gives "12:30:00".
  minute = std::max(minute, 0);
  return fmt::format("{:02}:{:02}:00", minute / 60, minute % 60);
}

}  // namespace

void LocalNotices::initNotification2() {
  // On other devices the list stays empty, and setNotifice then does nothing.
  if (!shell::device().isIos()) return;
  Activity& activity = Activity::Instance();
  const std::string boss = _tr("now_is_boss_time");
  const std::string feast = _tr("now_is_eat_party_time");
  _reminders = {{boss, timeOfDay(activity.getBossOpenTime().open1)},
                {boss, timeOfDay(activity.getBossOpenTime().open2)},
                {feast, timeOfDay(activity.getEatPattyTime(kFirstFeast))},
                {feast, timeOfDay(activity.getEatPattyTime(kSecondFeast))}};
}

void LocalNotices::setNotifice() const {
  for (const auto& [text, time] : _reminders) shell::device().addNotification(text, "", time, true);
}

}  // namespace client
