/*
 * Keeps timers as shared entries that `update` counts down, while the handles hold them weakly.
 * Cancelling only marks an entry, and `update` erases the marked ones after its pass, so a
 * callback can cancel or start timers without disturbing the loop.
 */
#include "engine/core/Scheduler.h"

#include "base/Errors.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
// Thirty frames of 1/30 s make a second, although their sum falls a hair short.
constexpr double kRoundingSlack = 1e-6;
}  // namespace

struct Scheduler::Entry {
  Tick tick;
  double interval;
  bool repeats;
  bool wantsFrames = true;
  double untilDue = interval;
  double sinceFired = 0;
  bool paused = false;
  bool cancelled = false;

  bool isActive() const { return !cancelled && tick; }

  // With an interval of 0.1 s, a timer that is 0.03 s late is next due in 0.07 s; one that is 0.25
  // s late fires once and is next due in 0.1 s.
  void advance(double seconds) {
    sinceFired += seconds;
    untilDue -= seconds;
    if (untilDue > kRoundingSlack) return;
    // Lateness is carried over so that the beat does not drift; beats missed in a stall are dropped.
    untilDue = untilDue + interval > 0 ? untilDue + interval : interval;
    // Set before the tick, so that a `cancel` from inside it is not overwritten.
    cancelled = !repeats;
    base::guarded([this] { tick(std::exchange(sinceFired, 0)); });
  }
};

void Scheduler::Timer::cancel() {
  if (const auto entry = _entry.lock()) entry->cancelled = true;
}

bool Scheduler::Timer::isActive() const {
  const auto entry = _entry.lock();
  return entry && entry->isActive();
}

void Scheduler::Timer::setPaused(bool paused) {
  if (const auto entry = _entry.lock()) entry->paused = paused;
}

Scheduler::Timer Scheduler::start(double interval, bool repeats, Tick tick, bool wantsFrames) {
  Timer timer;
  timer._entry =
      _entries.emplace_back(std::make_shared<Entry>(Entry{std::move(tick), interval, repeats, wantsFrames}));
  return timer;
}

Scheduler::Timer Scheduler::inEveryWakingFrame(Tick tick) { return start(0, true, std::move(tick), false); }

double Scheduler::secondsUntilDue() const {
  if (_wantsFrame) return 0;
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& entry : _entries) {
    if (entry->isActive() && !entry->paused && entry->wantsFrames)
      soonest = std::min(soonest, std::max(0.0, entry->untilDue - kRoundingSlack));
  }
  // Comes before the time scale, so a timer that is due now gets its frame even when the clock is
  // stopped.
  if (soonest == 0) return 0;
  // A stopped clock moves no timer.
  return _timeScale > 0 ? soonest / _timeScale : std::numeric_limits<double>::infinity();
}

void Scheduler::cancelAll(const base::Owner* owner) {
  for (const auto& entry : _entries) {
    if (entry->tick.isOwnedBy(owner)) entry->cancelled = true;
  }
}

void Scheduler::update(double realSeconds) {
  // Cleared before the timers run, so a `wantFrame` from one of them counts for the next frame.
  _wantsFrame = false;
  const double seconds = realSeconds * _timeScale;
  // The copy keeps the entries alive and the loop valid when a callback starts a timer, which then
  // waits for the next frame.
  const auto started = _entries;
  for (const auto& entry : started) {
    if (entry->isActive() && !entry->paused) entry->advance(seconds);
  }
  std::erase_if(_entries, [](const auto& entry) { return !entry->isActive(); });
}

void Scheduler::endFrame() {
  // A destructor may retire further objects.
  while (!_retired.empty()) std::exchange(_retired, {}).clear();
}

}  // namespace engine
