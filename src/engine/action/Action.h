#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace engine {

class Node;

// A change to a node over time. It is a value: copy it, keep it, run it on any number of nodes. See
// Actions.h.
class Action {
public:
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  // One running of an action.
  struct Run {
    Node& node;
    bool stopped = false;
  };
  // Shows the state at a time since the start. Easing may take it a little outside the duration.
  using Player = std::function<void(double time)>;
  using Starter = std::function<Player(Run&)>;

  // Does nothing and takes no time.
  Action() = default;
  Action(double duration, Starter starter);

  // Sums of frame times fall a hair short of the moments they mean.
  static bool reaches(double time, double moment) { return time >= moment - 1e-6; }

  double duration() const { return _duration; }
  Player start(Run& run) const;

private:
  double _duration = 0;
  std::shared_ptr<const Starter> _starter;
};

}  // namespace engine
