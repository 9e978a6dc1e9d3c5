#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Bitmap;

// One picture or patch of colour in a frame, in whole-frame pixels with y downward. Painters know nothing
// else.
struct Quad {
  // None for a plain fill.
  std::shared_ptr<const Bitmap> pixels;
  Rect source;
  // Maps the unit square, (0, 0) being the source's top left corner. Upright quads lie on whole pixels.
  Transform place;
  // The whole pixels that it may touch.
  Rect clip;
  // Whole pixels of those that it hides entirely, being opaque there; maybe none.
  Rect cover;
  Color color;
  Blend blend = Blend::Normal;
  // Its edges meet other quads, so they stay hard when it is turned.
  bool tiled = false;

  bool operator==(const Quad&) const = default;
  bool isUpright() const { return place.b == 0 && place.c == 0; }
};

using DrawList = std::vector<Quad>;

// The pixels in which two frames may differ, as a few rectangles that lie apart; none when they are alike.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);
// The box around all of those.
Rect changedArea(const DrawList& before, const DrawList& after);

}  // namespace engine
