#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

// zstd's context for packing, which `Bitmap::packed` may be lent.
struct ZSTD_CCtx_s;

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
  // picture file is decoded. A caller that packs again and again lends its own context, which would otherwise
  // be made, mapped and given back each time.
  std::string packed(int top, int rows, ZSTD_CCtx_s* context = nullptr) const;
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

  // Pixels that are left unset when made, so that each is written only once. A vector would visit every pixel
  // as it grows and again as it goes, which a build without the optimiser does one call at a time.
  class Pixels {
  public:
    Pixels() = default;
    explicit Pixels(size_t count) : _data(count ? new uint32_t[count] : nullptr), _size(count) {}
    Pixels(const Pixels& other) : Pixels(other._size) { std::copy_n(other.data(), _size, data()); }
    Pixels(Pixels&& other) noexcept : _data(std::move(other._data)), _size(std::exchange(other._size, 0)) {}
    Pixels& operator=(Pixels other) noexcept {
      _data = std::move(other._data);
      _size = other._size;
      return *this;
    }
    uint32_t* data() { return _data.get(); }
    const uint32_t* data() const { return _data.get(); }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    uint32_t* begin() { return data(); }
    uint32_t* end() { return data() + _size; }
    uint32_t at(size_t index) const {
      if (index >= _size) throw std::out_of_range("a pixel outside the bitmap");
      return _data[index];
    }

  private:
    std::unique_ptr<uint32_t[]> _data;
    size_t _size = 0;
  };

  int _width = 0;
  int _height = 0;
  Pixels _pixels;
};

}  // namespace engine
