#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

namespace engine {

// Pixels in memory, top row first, each 0xAARRGGBB with the colour already multiplied by the alpha.
class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::kClear);

  // From rows of red, green, blue and straight alpha bytes.
  static Bitmap fromRgba(int width, int height, const uint8_t* rgba);
  // From the bytes of a PNG or JPEG file.
  static std::optional<Bitmap> decode(std::string_view bytes);
  // Pixels of any colour, each of which is to be written.
  static Bitmap unset(int width, int height);
  // Rows squeezed losslessly, for keeping pixels that are not shown; unpacked several times faster than a
  // picture file is decoded.
  std::string packed(int top, int rows) const;
  // Writes the rows back. Says false, and leaves them unset, when the bytes are not those rows packed.
  bool unpack(int top, int rows, std::string_view bytes);
  // As seen over black. Makes the folders on the way. Logs an error when it cannot write.
  bool savePng(const std::string& path) const;

  int width() const { return _width; }
  int height() const { return _height; }
  Rect bounds() const { return {0, 0, _width, _height}; }
  // Bytes to the row.
  int pitch() const { return _width * static_cast<int>(sizeof(uint32_t)); }
  bool isEmpty() const { return _pixels.empty(); }
  uint32_t* row(int y) { return _pixels.data() + static_cast<size_t>(y) * _width; }
  const uint32_t* row(int y) const { return _pixels.data() + static_cast<size_t>(y) * _width; }
  // With straight alpha.
  Color at(int x, int y) const;

  // A rectangle of an area (within the pixels) whose pixels are all wholly opaque: all but an even margin
  // where such a margin leaves most of it, else its largest opaque rectangle, as for a panel that a figure
  // stands out of; empty when there is none or it would be too little of the area to be worth knowing.
  Rect opaqueCore(const Rect& area) const;
  // The smallest part of an area that holds all of its pixels that are not wholly clear; empty when none is.
  Rect visibleBounds(const Rect& area) const;
  // How far from the area's middle its farthest pixel that is not wholly clear reaches, as a share of the
  // distance to its corners, with its width and height taken as equal: 0 when none shows, 1 when a corner
  // pixel does.
  float visibleReach(const Rect& area) const;
  Bitmap cropped(const Rect& area) const;
  Bitmap halved() const;
  void makeGray();
  // Multiplies each pixel by `coverage(its centre)`, from 0 to 1.
  template <class Coverage>
  void mask(Coverage coverage) {
    for (int y = 0; y < _height; ++y)
      for (int x = 0; x < _width; ++x) row(y)[x] = faded(row(y)[x], coverage(Vec2(x + 0.5f, y + 0.5f)));
  }

private:
  static uint32_t faded(uint32_t pixel, float share);
  // How many pixels in from its edges an area is wholly opaque, or none when that would leave little of it.
  std::optional<int> opaqueInset(const Rect& area) const;

  // Leaves the pixels that a vector grows by unset, so that they are written only once.
  template <class T>
  struct Unset : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = Unset<U>;
    };
    template <class U>
    void construct(U* place) noexcept {
      ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
      ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
  };

  int _width = 0;
  int _height = 0;
  std::vector<uint32_t, Unset<uint32_t>> _pixels;
};

}  // namespace engine
