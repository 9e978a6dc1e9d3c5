#pragma once

#include "base/Owner.h"
#include "engine/core/Scheduler.h"

namespace client {

class ControllerFactory;

// Lays the game out again when the window takes another size, as a start at that size would: the screen takes
// the window's shape, the scene its bars, and the current screen is entered again. A fight goes on in its
// letterbox, and the next screen takes the new shape.
class WindowFit : public base::Owner {
public:
  explicit WindowFit(ControllerFactory& controllers);

private:
  void apply();
  bool refit();

  ControllerFactory& _controllers;
  engine::Scheduler::Timer _settling;
  bool _isDue = false;
};

}  // namespace client
