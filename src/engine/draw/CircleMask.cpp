/*
 * Records the children's drawing in a list of its own, paints that into a bitmap, cuts a disc out
 * of it and draws the result as one texture. The kept texture is used again as long as the new
 * list equals the kept one.
 */
#include "engine/draw/CircleMask.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/Texture.h"

namespace engine {

CircleMask::CircleMask(float radius, const NodePtr& picture) : Node({2 * radius, 2 * radius}) {
  setAnchor(anchor::kCenter);
  if (picture) addChild(picture)->setPosition(size().center());
}

void CircleMask::drawBranch(Canvas& canvas) const {
  if (!canvas.shows(localBounds())) return;
  const float diameter = std::ceil(size().width * canvas.pixelScale());
  const Size pixels{diameter, diameter};
  DrawList content;
  Canvas inner(content, pixels, diameter / size().width);
  if (canvas.drawsAfresh()) inner.drawAfresh();
  Node::drawBranch(inner);
  if (_masked && content == _content) return canvas.draw(_masked, localBounds());

  Bitmap disc = paintInSoftware(content, pixels, colors::kClear);
  // For a diameter of 100 this falls from 1 at 49.5 pixels from the centre to 0 at 50.5.
  disc.mask([&](Vec2 point) { return diameter / 2 + 0.5f - (point - pixels.center()).length(); });
  auto masked = std::make_shared<Texture>(size(), std::move(disc));
  // A drawing afresh, made only to be compared, leaves what is kept as it was.
  if (!canvas.drawsAfresh()) {
    _content = std::move(content);
    _masked = masked;
  }
  canvas.draw(masked, localBounds());
}

}  // namespace engine
