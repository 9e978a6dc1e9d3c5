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

// Calls `use` with the pieces of `area` that lie outside `hole`.
template <class Use>
void subtract(const Rect& area, const Rect& hole, Use use) {
  const Rect common = area.intersection(hole);
  if (common.isEmpty()) return use(area);
  if (common.y > area.y) use(Rect(area.x, area.y, area.width, common.y - area.y));
  if (common.maxY() < area.maxY()) use(Rect(area.x, common.maxY(), area.width, area.maxY() - common.maxY()));
  if (common.x > area.x) use(Rect(area.x, common.y, common.x - area.x, common.height));
  if (common.maxX() < area.maxX())
    use(Rect(common.maxX(), common.y, area.maxX() - common.maxX(), common.height));
}

// The pixels in which two frames may differ, as a few rectangles that lie apart; none when they are alike.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);
// The box around all of those.
Rect changedArea(const DrawList& before, const DrawList& after);

}  // namespace engine
