/*
 * Keeps the colour and its alpha as the node's own colour and opacity, so the fill itself is plain
 * white.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, screenSize()) {}

ColorLayer::ColorLayer(Color color, Size size) : Layer(size) {
  setColor(color);
  setOpacity(color.a);
  setCascadeOpacity(false);
}

void ColorLayer::draw(Canvas& canvas) const { canvas.fill(localBounds(), colors::kWhite); }

}  // namespace engine
