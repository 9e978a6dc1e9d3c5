#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A window, placed by its lower left corner, outside which its children are not drawn.
class ClipMask : public Node {
public:
  explicit ClipMask(Size size = {}) : Node(size) { setClipping(true); }
};

}  // namespace engine
