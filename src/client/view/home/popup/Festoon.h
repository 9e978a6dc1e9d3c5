#pragma once

#include "engine/scene/Node.h"

namespace client {

// Crowns a popup's background with a turning halo behind it and sparkles in front, this far below its top.
void addFestoon(engine::Node& background, float haloDepth = 40, float sparkleDepth = 40);

}  // namespace client
