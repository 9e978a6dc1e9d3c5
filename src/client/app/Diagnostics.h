#pragma once

#include <optional>

#include "base/Errors.h"
#include "base/Weak.h"

namespace engine {
class Label;
}

namespace client {

// What the debug settings switch on: the memory log, the frame rate, and errors shown on screen.
class Diagnostics : public base::Owner {
public:
  Diagnostics();

private:
  void logMemory(double elapsed);
  void showFrameRate(double elapsed);

  std::optional<base::ErrorDisplay> _errorDisplay;
  base::Weak<engine::Label> _frameRate;
  double _uptime = 0;
  int _frames = 0;
};

}  // namespace client
