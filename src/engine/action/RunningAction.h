#pragma once

#include "engine/action/Action.h"
#include "engine/core/Scheduler.h"

namespace engine {

// An action that a node is playing.
class RunningAction {
public:
  RunningAction(Node& node, Action action, int actionTag, std::function<void()> ended)
      : tag(actionTag), onEnd(std::move(ended)), _action(std::move(action)), _run{node} {}

  // True once it has reached its end, or failed.
  bool advance(double dt);
  void stop();

  const int tag;
  const std::function<void()> onEnd;
  Timer timer;

private:
  Action _action;
  Action::Run _run;
  Action::Player _player;
  double _elapsed = 0;
};

}  // namespace engine
