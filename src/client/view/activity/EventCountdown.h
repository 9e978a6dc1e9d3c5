#pragma once

#include <cstdint>

#include "engine/core/Scheduler.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace client {

// The time left of an event on its tab, read when the tab opens and counted down on its label. The period is
// chosen once: a countdown that starts beyond a day goes on by the minute, and shows the days begun. Its
// timer runs on the tab that shows it: it stands still while the tab is off the stage and ends with the tab.
class EventCountdown {
public:
  // What the tab does once no time is left.
  enum class AtEnd { GoHome, Stay };

  EventCountdown(engine::Node& tab, engine::Label& label, AtEnd atEnd)
      : _tab(tab), _label(label), _atEnd(atEnd) {}
  EventCountdown(const EventCountdown&) = delete;
  EventCountdown& operator=(const EventCountdown&) = delete;
  ~EventCountdown() { _timer.cancel(); }

  // Nothing runs, and the label keeps its text, when the layout hides it or the event has no time left.
  void start(int activityId);
  int64_t leftTime() const { return _leftTime; }

private:
  void tick();

  engine::Node& _tab;
  engine::Label& _label;
  AtEnd _atEnd;
  int64_t _leftTime = 0;
  double _period = 1;
  engine::Scheduler::Timer _timer;
};

}  // namespace client
