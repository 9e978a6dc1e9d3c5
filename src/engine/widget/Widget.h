#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that answers the touches which begin on its box.
class Widget : public Node {
public:
  int touchPriority() const { return _listener.priority(); }
  virtual void setTouchPriority(int priority) { _listener.setPriority(priority); }
  bool isTouchEnabled() const { return _listener.isEnabled(); }
  void setTouchEnabled(bool enabled) { _listener.setEnabled(enabled); }

protected:
  // The options' four touch handlers are the hooks below.
  Widget(Size size, TouchOptions options);

  const TouchListener& listener() const { return _listener; }

  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled() {}

private:
  TouchListener& listen(TouchOptions options);

  TouchListener& _listener;
};

// Gives the priority to every widget that is in the branch by now.
void setTouchPriorityWithin(Node& branch, int priority);

}  // namespace engine
