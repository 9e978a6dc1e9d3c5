#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node of the screen's size that is placed by its lower left corner and scales about its middle.
class Layer : public Node {
public:
  Layer();
  explicit Layer(Size size);
};

}  // namespace engine
