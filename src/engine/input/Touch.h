#pragma once

#include <functional>

#include "base/Owner.h"
#include "base/Weak.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Node;

// The one finger, in screen points.
struct Touch {
  // A finger that strays further than this from its start is dragging.
  static constexpr float kTapRadius = 12;

  Vec2 location;
  Vec2 previous;
  Vec2 start;
  bool hasStrayed = false;

  Vec2 delta() const { return location - previous; }
  bool isTap() const { return !hasStrayed; }
};

// What a listener wants; anything may be left out.
struct TouchOptions {
  // Lower goes first.
  int priority = 0;
  // Whether a touch that it claims is kept from later listeners.
  bool swallows = false;
  // Claims the touch by giving true. Without it, every touch is claimed.
  std::function<bool(const Touch&)> began;
  // For a claimed touch, which either ends or is cancelled.
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  // The mouse wheel turned over the node, by notches away from the player. Gives whether it was used.
  std::function<bool(float notches)> wheel;
  // Whether a list that starts to scroll takes the touch away from it.
  bool yieldsToScrolling = false;
};

// One node's interest in touches. It lives as long as the node, and hears only while that is shown on stage.
class TouchListener : public base::Owner {
public:
  TouchListener(Node& node, TouchOptions options);

  Node* node() const { return _node.get(); }
  int priority() const { return _options.priority; }
  // Also makes it the latest of that priority.
  void setPriority(int priority);
  bool isEnabled() const { return _enabled; }
  void setEnabled(bool enabled) { _enabled = enabled; }

private:
  friend class TouchDispatcher;

  base::Weak<Node> _node;
  TouchOptions _options;
  uint64_t _arrival = 0;
  bool _enabled = true;
};

TouchListener& listenToTouches(Node& node, TouchOptions options);
// Makes the node modal: nothing after it gets a touch.
TouchListener& swallowTouches(Node& node, int priority);
// Sees where each touch begins, and never claims one.
TouchListener& watchTouches(Node& node, int priority, std::function<void(const Touch&)> began);

// Whether a point of the screen lies on the node's box and is not clipped away.
bool isHit(const Node& node, Vec2 point);

}  // namespace engine
