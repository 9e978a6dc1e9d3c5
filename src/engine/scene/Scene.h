#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of everything on the screen; the director runs one at a time.
class Scene : public Layer {};

}  // namespace engine
