#pragma once

#include <memory>

#include "engine/scene/Geometry.h"

namespace engine {

// Owns every service of the engine. By itself it needs no display and no sound device; a Window adds both.
// Its host supplies base::Files and base::Random.
class Engine {
public:
  static constexpr Size kDesignSize{640, 960};

  explicit Engine(Size window = kDesignSize);
  ~Engine();

  // One frame of `dt` seconds.
  void step(double dt);
  // Frames of the scheduler's interval until that much time has passed.
  void advance(double seconds);
  // Seconds until something on the screen or a timer next needs a frame; infinity when all is still.
  double secondsUntilNextFrame() const;

private:
  struct Services;

  std::unique_ptr<Services> _services;
};

}  // namespace engine
