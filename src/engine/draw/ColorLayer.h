#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour, whose alpha becomes its opacity. That opacity does not reach its children.
class ColorLayer : public Layer {
public:
  explicit ColorLayer(Color color = colors::kClear);
  ColorLayer(Color color, Size size);

protected:
  void draw(Canvas& canvas) const override;
};

}  // namespace engine
