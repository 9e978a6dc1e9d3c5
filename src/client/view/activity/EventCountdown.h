#pragma once

#include <cstdint>

#include "base/Owner.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Label;
}

namespace client {

// The time left of an event on its tab, read when the tab opens and counted down on its label. The period is
// chosen once: a countdown that starts beyond a day goes on by the minute, and shows the days begun. The
// countdown ends with its tab.
class EventCountdown : public base::Owner {
public:
  // What the tab does once no time is left.
  enum class AtEnd { GoHome, Stay };

  EventCountdown(engine::Label& label, AtEnd atEnd) : _label(label), _atEnd(atEnd) {}

  // Nothing runs, and the label keeps its text, when the layout hides it or the event has no time left.
  void start(int activityId);
  int64_t leftTime() const { return _leftTime; }

private:
  void tick();

  engine::Label& _label;
  AtEnd _atEnd;
  int64_t _leftTime = 0;
  double _period = 1;
  engine::Scheduler::Timer _timer;
};

}  // namespace client
