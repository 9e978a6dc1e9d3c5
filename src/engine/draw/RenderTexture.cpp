/*
 * Gathers what stamped nodes draw in one list, and after each stamp or clear gives the sprite a
 * new texture that paints the list in software, at the density read on construction.
 */
#include "engine/draw/RenderTexture.h"

#include <cmath>

#include "engine/render/SoftwarePainter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Size wholePixels(Size size) { return {std::round(size.width), std::round(size.height)}; }

}  // namespace

RenderTexture::RenderTexture(Size size) : _area(size), _density(Director::Instance().outputScale()) {
  clear();
}

void RenderTexture::stamp(const Node& node) {
  Canvas canvas(*_stamped, wholePixels(_area * _density), _density);
  node.render(canvas);
  renewPicture();
}

void RenderTexture::clear() {
  // A new list, since the painter of an earlier texture still holds the old one.
  _stamped = std::make_shared<DrawList>();
  renewPicture();
}

void RenderTexture::renewPicture() {
  setFrame(std::make_shared<Texture>(_area, [quads = _stamped, pixels = wholePixels(_area * _density)] {
    return paintInSoftware(*quads, pixels, colors::kClear);
  }));
}

}  // namespace engine
