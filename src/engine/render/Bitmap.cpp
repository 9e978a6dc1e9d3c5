#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include "base/Log.h"
#include "engine/render/SoftwarePainter.h"

namespace engine {
namespace {

constexpr int kPixelBytes = sizeof(uint32_t);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

Bitmap premultiplied(int width, int height, uint32_t format, const void* pixels, int pitch) {
  Bitmap bitmap(width, height);
  if (bitmap.isEmpty()) return bitmap;
  const int ownPitch = bitmap.pitch();
  SDL_ConvertPixels(width, height, format, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), ownPitch);
  SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), ownPitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), ownPitch);
  return bitmap;
}

// Pixels that are about to be written whole, such as a band being unpacked, have their memory mapped in one
// call: their first writes would otherwise stop at every page, which costs a quarter of unpacking them. Only
// the pages that lie wholly inside are mapped, since the rest is written by whoever writes the next rows.
void mapAhead(void* pixels, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  constexpr size_t kWorthACall = 64 << 10;
  if (bytes < kWorthACall) return;
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<uintptr_t>(pixels) + page - 1) / page * page;
  const auto end = (reinterpret_cast<uintptr_t>(pixels) + bytes) / page * page;
  // An older system refuses it, and the pages come as they are written.
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) {
  if (width <= 0 || height <= 0) return;
  _width = width;
  _height = height;
  const Color c = fill.premultiplied();
  _pixels = Pixels(static_cast<size_t>(width) * height);
  std::fill(_pixels.begin(), _pixels.end(), uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b);
}

Bitmap Bitmap::fromRgba(int width, int height, const uint8_t* rgba) {
  return premultiplied(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * kPixelBytes);
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  Surface image =
      own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (image && (image->format->palette || SDL_HasColorKey(image.get()))) {
    image = own(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!image) return std::nullopt;
  return premultiplied(image->w, image->h, image->format->format, image->pixels, image->pitch);
}

Bitmap Bitmap::unset(int width, int height) {
  Bitmap bitmap;
  if (width <= 0 || height <= 0) return bitmap;
  bitmap._width = width;
  bitmap._height = height;
  bitmap._pixels = Pixels(static_cast<size_t>(width) * height);
  return bitmap;
}

std::string Bitmap::packed(int top, int rows, ZSTD_CCtx* context) const {
  // The fastest level: pixels are packed while the game goes on, and most pictures have large plain areas.
  constexpr int kLevel = 1;
  if (top < 0 || rows < 0 || top + rows > _height) return {};
  const size_t size = static_cast<size_t>(rows) * pitch();
  // Left unset, so that only the pages that the packed bytes reach are ever touched; they are copied out at
  // their own size.
  const size_t bound = ZSTD_compressBound(size);
  const std::unique_ptr<char[]> bytes(new char[bound]);
  const size_t used = context ? ZSTD_compressCCtx(context, bytes.get(), bound, row(top), size, kLevel)
                              : ZSTD_compress(bytes.get(), bound, row(top), size, kLevel);
  if (ZSTD_isError(used)) return {};
  return {bytes.get(), used};
}

bool Bitmap::unpack(int top, int rows, std::string_view bytes) {
  if (top < 0 || rows <= 0 || top + rows > _height || bytes.empty()) return false;
  const size_t size = static_cast<size_t>(rows) * pitch();
  // One context for each thread that unpacks: made afresh for every band, it would be mapped, cleared and
  // given back each time.
  static thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                                         ZSTD_freeDCtx);
  mapAhead(row(top), size);
  return context && ZSTD_decompressDCtx(context.get(), row(top), size, bytes.data(), bytes.size()) == size;
}

bool Bitmap::savePng(const std::string& path) const {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const Surface image = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(row(0)), _width, _height,
                                                               32, pitch(), SDL_PIXELFORMAT_RGB888));
  if (image && IMG_SavePNG(image.get(), path.c_str()) == 0) return true;
  base::log::error("{}: cannot be written: {}", path, SDL_GetError());
  return false;
}

Color Bitmap::at(int x, int y) const {
  const uint32_t pixel = _pixels.at(static_cast<size_t>(y) * _width + x);
  const int alpha = static_cast<int>(pixel >> 24);
  if (alpha == 0) return colors::kClear;
  const Color c = Color::hex(pixel);
  return {c.r * 255 / alpha, c.g * 255 / alpha, c.b * 255 / alpha, alpha};
}

std::optional<int> Bitmap::opaqueInset(const Rect& area) const {
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
  // Any inset deeper than this leaves too little to be worth knowing.
  const int deepest = std::min(width, height) / 4;
  int inset = 0;
  for (int y = 0; y < height && inset <= deepest; ++y) {
    const uint32_t* pixels = row(top + y) + left;
    // A pixel that is not opaque needs the inset to pass it, so only the rest of the row can ask for more.
    const int fromEdges = std::min(y, height - 1 - y);
    if (fromEdges < inset) {
      continue;
    }
    for (int x = inset; x < width - inset; ++x) {
      if (pixels[x] >> 24 != 0xff) inset = std::max(inset, std::min({x, width - 1 - x, fromEdges}) + 1);
    }
  }
  return inset <= deepest ? std::optional(inset) : std::nullopt;
}

Rect Bitmap::opaqueCore(const Rect& area) const {
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
  if (width <= 0 || height <= 0) return {};
  // Most panels are opaque but for an even margin, and are then best hidden behind all but that margin,
  // which a small change near any edge keeps out of.
  if (const auto inset = opaqueInset(area)) {
    const auto in = static_cast<float>(*inset);
    return {area.x + in, area.y + in, area.width - 2 * in, area.height - 2 * in};
  }
  // Row by row, how many opaque pixels stand in an unbroken column down to this row; the widest rectangle
  // under each column's height is found with a stack of the columns that rise. The last is always 0.
  std::vector<int> heights(static_cast<size_t>(width) + 1, 0), rising;
  rising.reserve(heights.size());
  int64_t best = 0;
  Rect core;
  for (int y = 0; y < height; ++y) {
    const uint32_t* pixels = row(top + y) + left;
    for (int x = 0; x < width; ++x) heights[x] = pixels[x] >> 24 == 0xff ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int tall = heights[rising.back()];
        rising.pop_back();
        const int from = rising.empty() ? 0 : rising.back() + 1;
        if (const int64_t size = static_cast<int64_t>(tall) * (x - from); size > best) {
          best = size;
          core = Rect(static_cast<float>(left + from), static_cast<float>(top + y - tall + 1),
                      static_cast<float>(x - from), static_cast<float>(tall));
        }
      }
      rising.push_back(x);
    }
  }
  // Less than an eighth of the area hides too little to be worth the look-ups.
  constexpr int64_t kLeastShare = 8;
  return best * kLeastShare >= static_cast<int64_t>(width) * height ? core : Rect();
}

Rect Bitmap::visibleBounds(const Rect& area) const {
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int right = left + static_cast<int>(area.width), bottom = top + static_cast<int>(area.height);
  // Clear pixels are all zero, colour and alpha alike, even in pictures of added light.
  const auto rowIsClear = [&](int y) {
    const uint32_t* pixels = row(y);
    return std::all_of(pixels + left, pixels + right, [](uint32_t pixel) { return pixel == 0; });
  };
  int high = top, low = bottom;
  while (high < low && rowIsClear(high)) ++high;
  while (low > high && rowIsClear(low - 1)) --low;
  if (high == low) return {};
  // The columns are read from the edges inward, and only as far as the first pixel that shows.
  int first = right, last = left;
  for (int y = high; y < low; ++y) {
    const uint32_t* pixels = row(y);
    for (int x = left; x < first; ++x) {
      if (pixels[x] != 0) {
        first = x;
        break;
      }
    }
    for (int x = right - 1; x >= std::max(last, first); --x) {
      if (pixels[x] != 0) {
        last = x + 1;
        break;
      }
    }
  }
  return Rect(static_cast<float>(first), static_cast<float>(high), static_cast<float>(last - first),
              static_cast<float>(low - high));
}

float Bitmap::visibleReach(const Rect& area) const {
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int right = left + static_cast<int>(area.width), bottom = top + static_cast<int>(area.height);
  if (area.width <= 0 || area.height <= 0) return 0;
  const float middleX = area.x + area.width / 2, middleY = area.y + area.height / 2;
  // The far side of a pixel, across and down, in shares of the area's width and height.
  const auto farthest = [](int from, float middle, float side) {
    return std::max(std::abs(from - middle), std::abs(from + 1 - middle)) / side;
  };
  float reach = 0;
  for (int y = top; y < bottom; ++y) {
    const uint32_t* pixels = row(y);
    // In each row the farthest pixel that shows is the first or the last.
    int first = left;
    while (first < right && pixels[first] == 0) ++first;
    if (first == right) continue;
    int last = right - 1;
    while (pixels[last] == 0) --last;
    const float across = std::max(farthest(first, middleX, area.width), farthest(last, middleX, area.width));
    reach = std::max(reach, std::hypot(across, farthest(y, middleY, area.height)));
  }
  // The corners lie at half a side across and half a side down.
  return std::min(reach * std::numbers::sqrt2_v<float>, 1.f);
}

Bitmap Bitmap::cropped(const Rect& area) const {
  const Rect inside = area.intersection(bounds());
  Bitmap part(static_cast<int>(inside.width), static_cast<int>(inside.height));
  for (int y = 0; y < part._height; ++y) {
    std::copy_n(row(static_cast<int>(inside.y) + y) + static_cast<int>(inside.x), part._width, part.row(y));
  }
  return part;
}

Bitmap Bitmap::halved() const {
  const Size half{(_width + 1) / 2, (_height + 1) / 2};
  const std::shared_ptr<const Bitmap> unowned(std::shared_ptr<void>(), this);
  const Quad whole{unowned, bounds(), Transform::scaling(half.width, half.height), {Vec2(), half}};
  return paintInSoftware({whole}, half, colors::kClear);
}

void Bitmap::makeGray() {
  for (uint32_t& pixel : _pixels) {
    const uint32_t luma = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    pixel = (pixel & 0xff000000) | luma * 0x010101;
  }
}

uint32_t Bitmap::faded(uint32_t pixel, float share) {
  const auto factor = static_cast<uint32_t>(std::clamp(share, 0.f, 1.f) * 256);
  constexpr uint32_t kEveryOther = 0x00ff00ff;
  return ((pixel & kEveryOther) * factor >> 8 & kEveryOther) |
         ((pixel >> 8 & kEveryOther) * factor & ~kEveryOther);
}

}  // namespace engine
