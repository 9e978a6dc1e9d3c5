/*
 * Keeps the starter in shared storage, so copies of an action share it, and clamps negative
 * durations to zero.
 */
#include "engine/action/Action.h"

namespace engine {

Action::Action(double duration, Starter starter)
    : _duration(duration > 0 ? duration : 0), _starter(std::make_shared<const Starter>(std::move(starter))) {}

Action::Player Action::start(Run& run) const {
  if (!_starter) return [](double) {};
  return (*_starter)(run);
}

}  // namespace engine
