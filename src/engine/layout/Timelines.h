#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// One named animation of a layout.
struct Timeline {
  // Shows one property of one node as it is at that time.
  using Track = std::function<void(double time)>;
  struct Call {
    double time = 0;
    std::string name;
    base::Callback<void()> handler;
  };

  double duration = 0;
  std::string next;
  std::vector<Track> tracks;
  // By time.
  std::vector<Call> calls;
};

// Plays the timelines of one layout, one at a time. They pause while the layout is off stage.
class Timelines : public base::Owner {
public:
  explicit Timelines(Node& root) : _root(root) {}

  void add(std::string name, Timeline timeline);
  bool has(const std::string& name) const { return _timelines.contains(name); }

  // Shows the first moment at once. An unknown name throws.
  void play(const std::string& name);
  void stop() { _ticker.cancel(); }

  // Empty, and 0, while none runs.
  std::string runningName() const { return _ticker.isActive() ? _running : ""; }
  double runningDuration() const { return _ticker.isActive() ? duration(_running) : 0; }
  double duration(const std::string& name) const { return timeline(name).duration; }

  // Answers every call of that name from now on.
  void setCallback(const std::string& name, const base::Callback<void()>& handler);

  // Gives the name of the timeline that has run to its end.
  base::Signal<const std::string&> finished;

private:
  const Timeline& timeline(const std::string& name) const;
  void advance(double dt);

  Node& _root;
  std::map<std::string, Timeline> _timelines;
  std::string _running;
  Timer _ticker;
  double _time = 0;
  size_t _nextCall = 0;
};

}  // namespace engine
