/*
 * Joins a node to touch input: listen() fills the four touch handlers with calls to the virtual
 * hooks, replacing any that the caller set, and leaves the wheel handler as given.
 */
#include "engine/widget/Widget.h"

namespace engine {

Widget::Widget(Size size, TouchOptions options) : Node(size), _listener(listen(std::move(options))) {}

TouchListener& Widget::listen(TouchOptions options) {
  options.began = [this](const Touch& touch) { return isHit(*this, touch.location) && onTouchBegan(touch); };
  options.moved = [this](const Touch& touch) { onTouchMoved(touch); };
  options.ended = [this](const Touch& touch) { onTouchEnded(touch); };
  options.cancelled = [this](const Touch&) { onTouchCancelled(); };
  options.yieldsToScrolling = true;
  return listenToTouches(*this, std::move(options));
}

// Goes down the whole branch, also below nodes that are no widgets.
void setTouchPriorityWithin(Node& branch, int priority) {
  if (auto* widget = dynamic_cast<Widget*>(&branch)) widget->setTouchPriority(priority);
  for (const NodePtr& child : branch.children()) setTouchPriorityWithin(*child, priority);
}

}  // namespace engine
