#pragma once

#include <memory>

#include "engine/scene/Color.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Canvas;
class Texture;

// A laid-out text as pixels of the output's density. Its own colour and its outline's are applied when it is
// drawn, so changing them costs nothing.
class TextPicture {
public:
  TextPicture(const TextLayout& layout, float outlineWidth, float pixelScale);

  float pixelScale() const { return _pixelScale; }
  void draw(Canvas& canvas, Color outlineColor) const;

private:
  float _pixelScale;
  Rect _area;
  std::shared_ptr<Texture> _outline;
  std::shared_ptr<Texture> _ownColor;
  std::shared_ptr<Texture> _coloredSpans;
};

}  // namespace engine
