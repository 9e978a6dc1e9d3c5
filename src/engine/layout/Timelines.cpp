/*
 * Runs one timeline at a time from a ticker that fires each frame. play shows the state at 0 and
 * starts the ticker; advance moves the time on, updates the tracks, fires the calls that are due
 * and, at the end, starts the next timeline and emits finished.
 */
#include "engine/layout/Timelines.h"

#include <algorithm>

#include "base/Log.h"

namespace engine {

void Timelines::add(std::string name, Timeline timeline) {
  _timelines.insert_or_assign(std::move(name), std::move(timeline));
}

const Timeline& Timelines::timeline(const std::string& name) const {
  const auto found = _timelines.find(name);
  if (found == _timelines.end()) throw std::invalid_argument("the layout has no timeline \"" + name + "\"");
  return found->second;
}

// An unknown name throws before any state changes, so a running timeline goes on. Calls at time 0
// wait for the first advance.
void Timelines::play(const std::string& name) {
  for (const auto& track : timeline(name).tracks) track(0);
  _running = name;
  _time = 0;
  _nextCall = 0;
  _ticker.cancel();
  _ticker = _root.scheduleEachFrame([this](double dt) { advance(dt); });
}

void Timelines::setCallback(const std::string& name, const base::Callback<void()>& handler) {
  for (auto& [_, timeline] : _timelines) {
    for (Timeline::Call& call : timeline.calls) {
      if (call.name == name) call.handler = handler;
    }
  }
}

void Timelines::advance(double dt) {
  constexpr double kRoundingSlack = 1e-6;
  // Copied, because play overwrites _running before the name is emitted.
  const std::string name = _running;
  const Timeline& current = timeline(name);
  // A callback may stop this run, start another or remove the layout.
  const Timer run = _ticker;
  // Lands exactly on the duration when rounding leaves the sum a hair short, which saves an extra
  // frame.
  _time = _time + dt + kRoundingSlack >= current.duration ? current.duration : _time + dt;
  for (const auto& track : current.tracks) track(_time);

  while (_nextCall < current.calls.size() && current.calls[_nextCall].time <= _time + kRoundingSlack) {
    // Counted before the handler runs, so that one run fires each call once.
    const Timeline::Call& call = current.calls[_nextCall++];
    if (!call.handler) base::log::warning("timeline {} has no handler for its callback {}", name, call.name);
    base::guarded(call.handler);
    // Checks the local copy, as the members may already belong to another run or be gone.
    if (!run.isActive()) return;
  }
  if (_time < current.duration) return;
  stop();
  if (!current.next.empty()) play(current.next);
  // Comes last, so listeners find the next timeline already running and may replace it.
  finished.emit(name);
}

}  // namespace engine
