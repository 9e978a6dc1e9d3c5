#include "engine/action/RunningAction.h"

#include "base/Errors.h"

namespace engine {

bool RunningAction::advance(double dt) {
  _elapsed += dt;
  const bool ends = Action::reaches(_elapsed, _action.duration());
  const bool played = base::guarded([&] {
    // It starts from the state of its first frame, so the node may still be set up after `run`.
    if (!_player) _player = _action.start(_run);
    _player(ends ? _action.duration() : _elapsed);
  });
  return ends || !played;
}

void RunningAction::stop() {
  _run.stopped = true;
  timer.cancel();
}

}  // namespace engine
