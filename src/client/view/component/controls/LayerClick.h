#pragma once

#include <functional>

#include "engine/input/Touch.h"

namespace client {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What a touch area answers; anything may be left out. Points are on the screen.
struct ClickOptions {
  // Whose box is the area; the layer's own otherwise.
  base::Weak<engine::Node> hitNode;
  // A touch that was claimed has ended inside.
  std::function<void(engine::Vec2 point)> inside;
  // Any phase of a touch outside. Giving true as it begins claims it.
  std::function<bool(TouchPhase phase, engine::Vec2 point)> outside;
  int priority = -128;
  bool swallows = true;
  // The whole screen counts as inside.
  bool anywhere = false;
};

// Makes the layer claim the touches that begin in its area.
engine::TouchListener& LayerClick(engine::Node& layer, ClickOptions options = {});
inline void LayerClickRemove(engine::TouchListener& area) { area.setEnabled(false); }

}  // namespace client
