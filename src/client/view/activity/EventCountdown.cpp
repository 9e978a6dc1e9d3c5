#include "client/view/activity/EventCountdown.h"

#include <algorithm>

#include "base/Date.h"
#include "client/helper/TimeText.h"
#include "client/model/activity/Activity.h"
#include "client/view/activity/ActivityHall.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace client {
namespace {

constexpr double kDayPeriod = 60;
constexpr double kSecondPeriod = 1;

}  // namespace

void EventCountdown::start(int activityId) {
  _timer.cancel();
  if (!_label.isVisible()) return;
  _leftTime = Activity::Instance().getActivityLeftTime(activityId).leftTime;
  if (_leftTime <= 0) return;
  _period = _leftTime > base::kDay ? kDayPeriod : kSecondPeriod;
  _label.setText(timeLeftText(_leftTime));
  _timer = _tab.schedule(_period, [this](double) { tick(); });
}

// A tick that finds no time left stops the tab's timers at zero; the one before it has shown zero already.
void EventCountdown::tick() {
  if (_leftTime <= 0) {
    _tab.unscheduleAll();
    _label.setText(clockText(0));
    if (_atEnd == AtEnd::GoHome) ActivityHall::displayHomeView();
    return;
  }
  _leftTime = std::max<int64_t>(_leftTime - static_cast<int64_t>(_period), 0);
  _label.setText(timeLeftText(_leftTime));
}

}  // namespace client
