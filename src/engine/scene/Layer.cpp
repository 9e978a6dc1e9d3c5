/*
 * Sets the middle as pivot while the position places the lower left corner.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() : Layer(screenSize()) {}

Layer::Layer(Size size) : Node(size) {
  setAnchor(anchor::kCenter);
  setIgnoreAnchor(true);
}

}  // namespace engine
