#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Service.h"

namespace engine {

// Runs timers, frame by frame, in the order in which they were started. A timer started during a frame
// first counts in the next one, and fires at most once per frame.
class Scheduler : public base::Service<Scheduler> {
  struct Entry;

public:
  // Receives the scaled seconds since the timer last fired, or was started.
  using Tick = base::Callback<void(double)>;

  // Names one timer. Dropping the handle leaves the timer running; it ends with its owner.
  class Timer {
  public:
    void cancel();
    bool isActive() const;
    void setPaused(bool paused);

  private:
    friend class Scheduler;
    std::weak_ptr<Entry> _entry;
  };

  static constexpr double kDefaultFrameInterval = 1.0 / 30;

  Timer after(double delay, Tick tick) { return start(delay, false, std::move(tick)); }
  Timer every(double interval, Tick tick) { return start(interval, true, std::move(tick)); }
  Timer everyFrame(Tick tick) { return every(0, std::move(tick)); }
  // Runs in every frame that the loop makes for other reasons, but never keeps it awake: for polling what
  // wakes the loop by itself when it comes, such as the network's replies.
  Timer inEveryWakingFrame(Tick tick);
  void cancelAll(const base::Owner* owner);

  // Keeps an object alive until the frame ends, since the code that dropped it may be running inside it.
  void keepUntilFrameEnd(std::shared_ptr<void> object) { _retired.push_back(std::move(object)); }

  void setTimeScale(double scale) { _timeScale = scale; }
  double timeScale() const { return _timeScale; }
  // The time that the main loop allows for one frame.
  void setFrameInterval(double seconds) { _frameInterval = seconds; }
  double frameInterval() const { return _frameInterval; }

  // Real seconds until a timer that wants frames is due: 0 when one runs every frame, infinity when none is
  // waiting. The main loop sleeps until then, or until something wakes it.
  double secondsUntilDue() const;
  // Asks for one more frame, as for what is left to handle after this one.
  void wantFrame() { _wantsFrame = true; }

  // The main loop calls these two once per frame.
  void update(double realSeconds);
  void endFrame();

  ~Scheduler() { endFrame(); }

private:
  Timer start(double interval, bool repeats, Tick tick, bool wantsFrames = true);

  std::vector<std::shared_ptr<Entry>> _entries;
  std::vector<std::shared_ptr<void>> _retired;
  bool _wantsFrame = false;
  double _timeScale = 1;
  double _frameInterval = kDefaultFrameInterval;
};

using Timer = Scheduler::Timer;

inline Scheduler& scheduler() { return Scheduler::Instance(); }

}  // namespace engine
