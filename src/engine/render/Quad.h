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
  Color color;
  Blend blend = Blend::Normal;
  // Its edges meet other quads, so they stay hard when it is turned.
  bool tiled = false;

  bool operator==(const Quad&) const = default;
  bool isUpright() const { return place.b == 0 && place.c == 0; }
};

using DrawList = std::vector<Quad>;

// The pixels in which two frames may differ; empty when they are alike.
Rect changedArea(const DrawList& before, const DrawList& after);

}  // namespace engine
