#pragma once

#include "engine/scene/Node.h"

// Moves the battle screen as a whole. It zooms only when the build lets the camera follow the action.
namespace client::battle_camera {

// Gives the seconds that it takes; 0 when the camera does not follow.
double zoomToward(engine::Node& screen, int cell);
void glideBack(engine::Node& screen);
void snapBack(engine::Node& screen);
// Ends a shake, and returns from a zoom.
void settle(engine::Node& screen);
// Gives the seconds to wait for it.
double shake(engine::Node& screen, double scale, int times);

}  // namespace client::battle_camera
