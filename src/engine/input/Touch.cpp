/*
 * Creates touch listeners and registers them with the dispatcher. The node's `entered` signal
 * holds the listener, and marks it the latest whenever it fires, so a node that comes back on
 * stage ranks as newly arrived among its equals.
 */
#include "engine/input/Touch.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

TouchListener::TouchListener(Node& node, TouchOptions options) : _node(&node), _options(std::move(options)) {}

void TouchListener::setPriority(int priority) {
  _options.priority = priority;
  TouchDispatcher::Instance().markLatest(*this);
}

TouchListener& listenToTouches(Node& node, TouchOptions options) {
  const auto listener = std::make_shared<TouchListener>(node, std::move(options));
  // This connection is what keeps the listener alive for as long as the node.
  node.entered.connect(listener.get(), [listener] { TouchDispatcher::Instance().markLatest(*listener); });
  TouchDispatcher::Instance().add(listener);
  return *listener;
}

TouchListener& swallowTouches(Node& node, int priority) {
  // With no `began`, it claims every touch it is offered, and so swallows them all.
  return listenToTouches(node, {.priority = priority, .swallows = true});
}

TouchListener& watchTouches(Node& node, int priority, std::function<void(const Touch&)> began) {
  const auto watch = [began = std::move(began)](const Touch& touch) {
    began(touch);
    // Not claiming leaves the touch to later listeners.
    return false;
  };
  return listenToTouches(node, {.priority = priority, .began = watch});
}

bool isHit(const Node& node, Vec2 point) {
  return node.containsWorldPoint(point) && !node.isClippedAt(point);
}

}  // namespace engine
