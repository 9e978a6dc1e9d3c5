#include "engine/render/Texture.h"

#include <cmath>

namespace engine {
namespace {
// A bar that shows another part in every frame must not fill the memory.
constexpr size_t kMaxVariants = 256;

size_t bytesOf(const std::shared_ptr<const Bitmap>& pixels) {
  return pixels ? sizeof(uint32_t) * pixels->width() * pixels->height() : 0;
}
}  // namespace

Texture::Texture(Size size, std::function<Bitmap()> makePixels)
    : _size(size), _makePixels(std::move(makePixels)) {}

Texture::Texture(Size size, Bitmap pixels)
    : _size(size), _pixels(std::make_shared<const Bitmap>(std::move(pixels))) {}

TexturePtr Texture::fromPixels(int width, int height, const uint8_t* rgba, float pixelsPerPoint) {
  return std::make_shared<Texture>(Size(width / pixelsPerPoint, height / pixelsPerPoint),
                                   Bitmap::fromRgba(width, height, rgba));
}

const std::shared_ptr<const Bitmap>& Texture::pixels() {
  if (!_pixels) _pixels = std::make_shared<const Bitmap>(_makePixels());
  return _pixels;
}

Rect Texture::pixelArea(const Rect& area) {
  const Rect all = pixels()->bounds();
  if (all.isEmpty() || _size.isEmpty()) return {};
  const Vec2 density{all.width / _size.width, all.height / _size.height};
  const Vec2 low{std::round(area.x * density.x), std::round(area.y * density.y)};
  return all.intersection({low.x, low.y, std::round(area.maxX() * density.x) - low.x,
                           std::round(area.maxY() * density.y) - low.y});
}

const std::shared_ptr<const Bitmap>& Texture::variant(const Rect& area, bool gray, int halvings) {
  for (const Variant& known : _variants) {
    if (known.area == area && known.gray == gray && known.halvings == halvings) return known.pixels;
  }
  Bitmap made = pixels()->cropped(area);
  for (int i = 0; i < halvings; ++i) made = made.halved();
  if (gray) made.makeGray();
  if (_variants.size() >= kMaxVariants) _variants.erase(_variants.begin());
  _variants.push_back({area, gray, halvings, std::make_shared<const Bitmap>(std::move(made))});
  return _variants.back().pixels;
}

size_t Texture::memoryBytes() const {
  size_t bytes = bytesOf(_pixels);
  for (const Variant& known : _variants) bytes += bytesOf(known.pixels);
  return bytes;
}

void Texture::unload() {
  _variants.clear();
  if (_makePixels) _pixels.reset();
}

}  // namespace engine
