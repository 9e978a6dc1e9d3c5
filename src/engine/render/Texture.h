#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture with a size in points. Its pixels, of any density, never change and are made when first drawn.
class Texture {
public:
  Texture(Size size, std::function<Bitmap()> makePixels);
  Texture(Size size, Bitmap pixels);

  // From rows of red, green, blue and straight alpha bytes, top row first.
  static TexturePtr fromPixels(int width, int height, const uint8_t* rgba, float pixelsPerPoint = 1);

  Size size() const { return _size; }
  const std::shared_ptr<const Bitmap>& pixels();
  // The whole pixels of an area that is given in points.
  Rect pixelArea(const Rect& area);
  // An area of the pixels, grey or halved a number of times; kept for the next call.
  const std::shared_ptr<const Bitmap>& variant(const Rect& area, bool gray, int halvings);
  size_t memoryBytes() const;
  // Frees the pixels, if they can be made again.
  void unload();

private:
  struct Variant {
    Rect area;
    bool gray;
    int halvings;
    std::shared_ptr<const Bitmap> pixels;
  };

  Size _size;
  std::function<Bitmap()> _makePixels;
  std::shared_ptr<const Bitmap> _pixels;
  std::vector<Variant> _variants;
};

}  // namespace engine
