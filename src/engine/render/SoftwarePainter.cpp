#include "engine/render/SoftwarePainter.h"

#include "engine/render/WideKernels.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

struct Unref {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, Unref>;

// A rectangle of whole pixels.
struct Box {
  explicit Box(const Rect& area)
      : x(static_cast<int>(area.x)),
        y(static_cast<int>(area.y)),
        width(static_cast<int>(area.width)),
        height(static_cast<int>(area.height)) {}
  int x, y, width, height;
};

// Pixels for the images that one quad needs on its way, kept from frame to frame: a block as large as a frame
// would otherwise be mapped afresh and zeroed by the kernel each time. A large area is painted in bands of at
// most this many pixels, so that the scratch stays small and the band's pixels stay in the processor's cache
// from one layer to the next; every way of painting gives the same pixels in a part of an area as in the
// whole.
constexpr int kBandPixels = 64 << 10;
// The opaque parts of the quads above that a quad is painted around, and how large one must be: each more
// divides its area, and each piece is painted on its own.
constexpr size_t kMostHoles = 4;
constexpr float kWorthHiding = 64 * 64;

class Scratch {
public:
  uint32_t* take(size_t words) {
    if (_words.size() < words) _words.resize(words);
    return _words.data();
  }

private:
  std::vector<uint32_t> _words;
};

Scratch& tintScratch() {
  static thread_local Scratch scratch;
  return scratch;
}

Scratch& coverageScratch() {
  static thread_local Scratch scratch;
  return scratch;
}

// Added light that is turned and much enlarged, such as rays that sweep the screen, is turned at its own
// size and then enlarged: turning costs several times more per pixel than enlarging.
constexpr float kWorthEnlarging = 1.5f;
constexpr int kWorthEnlargingPixels = 64 * 64;

pixman_fixed_t fixed(float value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); }

pixman_transform_t toPixman(const Transform& t) {
  return {
      {{fixed(t.a), fixed(t.c), fixed(t.tx)}, {fixed(t.b), fixed(t.d), fixed(t.ty)}, {0, 0, pixman_fixed_1}}};
}

Image viewOf(const Bitmap& bitmap, const Box& area) {
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height,
                                        const_cast<uint32_t*>(bitmap.row(area.y)) + area.x, bitmap.pitch()));
}

Image viewOf(const PixelRows& rows, const Box& area) {
  auto* corner = reinterpret_cast<uint8_t*>(rows.pixels) + static_cast<ptrdiff_t>(area.y) * rows.pitch;
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height,
                                        reinterpret_cast<uint32_t*>(corner) + area.x, rows.pitch));
}

Image solid(Color color) {
  const Color c = color.premultiplied();
  const auto wide = [](uint8_t channel) { return static_cast<uint16_t>(channel * 0x101); };
  const pixman_color_t value{wide(c.r), wide(c.g), wide(c.b), wide(c.a)};
  return Image(pixman_image_create_solid_fill(&value));
}

// An image, and where in it the box's corner lies.
struct Source {
  Image image;
  int x = 0;
  int y = 0;
  // Its pixels lie as they are shown, from the box's corner on, and may be read as they are.
  bool isDirect = false;
};

// The target and the mask have their origin at the corner of the box being painted.
void compose(pixman_op_t op, const Source& source, const Image& mask, const Image& target) {
  pixman_image_composite32(op, source.image.get(), mask.get(), target.get(), source.x, source.y, 0, 0, 0, 0,
                           pixman_image_get_width(target.get()), pixman_image_get_height(target.get()));
}

// Upright pictures shown at another size than their own, such as a backdrop fitted to the screen or a figure
// scaled down, cost several times more a pixel to resample than to copy. An upright quad lies on whole
// pixels, so its resampled pixels do not depend on where it lies: one shown at the same size in two frames is
// resampled once at that size and kept while it is shown, within a budget.
class ResizedPictures {
public:
  // `isSeen` is false for the later bands of one part, which are not another sighting.
  Source pictureOf(const Quad& quad, const Box& box, bool isSeen) {
    const Rect bounds = quad.place.bounds({0, 0, 1, 1});
    const int width = static_cast<int>(bounds.width), height = static_cast<int>(bounds.height);
    const Key key{quad.pixels.get(), quad.source, width, height, quad.place.a < 0, quad.place.d < 0};
    const int x = box.x - static_cast<int>(bounds.x), y = box.y - static_cast<int>(bounds.y);
    // Pixels that nothing owns, such as a picture being halved for a smaller copy, may be gone before the
    // next call and others made at their address: they cannot be told apart, so they are never kept.
    if (quad.pixels.use_count() == 0) return resampled(quad, bounds, x, y);
    // Nor is light that is much enlarged and added, such as the title's rays as their sweep turns through
    // upright: its copy would hold several times its own pixels for the few frames in which it stands still,
    // where the repaints under the embers resample only their own small areas.
    if (quad.blend == Blend::Add && width * height >= kWorthEnlargingPixels &&
        std::min(bounds.width / quad.source.width, bounds.height / quad.source.height) >= kWorthEnlarging)
      return resampled(quad, bounds, x, y);
    Entry& entry = find(key, quad.pixels);
    entry.lastUse = ++_uses;
    // Beyond the budget the pictures kept first stay, until the screen is left: letting the latest in would
    // have them take each other's place in every frame, each resampled whole.
    const size_t bytes = static_cast<size_t>(key.width) * key.height * sizeof(uint32_t);
    if (entry.resized.isEmpty() && (entry.sightings += isSeen) >= kSightingsToKeep &&
        _bytes + bytes <= kBudgetBytes) {
      entry.resized = Bitmap::unset(key.width, key.height);
      compose(PIXMAN_OP_SRC, resampled(quad, bounds, 0, 0), nullptr,
              viewOf(entry.resized, Box(entry.resized.bounds())));
      _bytes += bytes;
    }
    if (entry.resized.isEmpty()) return resampled(quad, bounds, x, y);
    return {viewOf(entry.resized, Box({x, y, box.width, box.height})), 0, 0, true};
  }

  void clear() {
    _entries.clear();
    _bytes = 0;
  }

  size_t bytes() const { return _bytes; }

  // Lets go of the pictures that no frame has shown since the last call, such as the sizes that a popup took
  // on its way as it grew: they would otherwise stay until the screen is left.
  void forgetUnshown() {
    std::erase_if(_entries, [this](const Entry& entry) {
      if (entry.lastUse > _usesAtLastCheck) return false;
      _bytes -= bytesOf(entry.resized);
      return true;
    });
    _usesAtLastCheck = _uses;
  }

private:
  static constexpr int kSightingsToKeep = 2;
  static constexpr size_t kBudgetBytes = 12 << 20;
  // Sizes that were seen once, such as those of a picture that grows, are forgotten beyond this many.
  static constexpr size_t kMostEntries = 128;

  struct Key {
    const Bitmap* pixels;
    Rect source;
    int width, height;
    bool flipX, flipY;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    // The picture may be freed, and another made at the same address.
    std::weak_ptr<const Bitmap> owner;
    Bitmap resized;
    int sightings = 0;
    uint64_t lastUse = 0;
  };

  static size_t bytesOf(const Bitmap& pixels) {
    return static_cast<size_t>(pixels.width()) * pixels.height() * sizeof(uint32_t);
  }

  // The picture through the quad's transform, with the quad's corner at the origin, reached from (x, y).
  static Source resampled(const Quad& quad, const Rect& bounds, int x, int y) {
    Image picture = viewOf(*quad.pixels, Box(quad.source));
    const Transform toCorner = Transform::translation({-bounds.x, -bounds.y}) * quad.place;
    const pixman_transform_t toSource =
        toPixman(Transform::scaling(quad.source.width, quad.source.height) * toCorner.inverse());
    pixman_image_set_transform(picture.get(), &toSource);
    pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(picture.get(), PIXMAN_REPEAT_PAD);
    return {std::move(picture), x, y};
  }

  Entry& find(const Key& key, const std::shared_ptr<const Bitmap>& owner) {
    for (Entry& entry : _entries) {
      if (entry.key == key && !entry.owner.owner_before(owner) && !owner.owner_before(entry.owner))
        return entry;
    }
    std::erase_if(_entries, [this](const Entry& entry) {
      if (!entry.owner.expired()) return false;
      _bytes -= bytesOf(entry.resized);
      return true;
    });
    if (_entries.size() >= kMostEntries) drop(oldest());
    return _entries.emplace_back(Entry{key, owner});
  }

  std::vector<Entry>::iterator oldest() { return std::ranges::min_element(_entries, {}, &Entry::lastUse); }

  void drop(std::vector<Entry>::iterator entry) {
    _bytes -= bytesOf(entry->resized);
    _entries.erase(entry);
  }

  std::vector<Entry> _entries;
  size_t _bytes = 0;
  uint64_t _uses = 0;
  uint64_t _usesAtLastCheck = 0;
};

ResizedPictures& resizedPictures() {
  static thread_local ResizedPictures pictures;
  return pictures;
}

// The quad's picture. Its border is repeated outward, so no neighbour on a sheet bleeds in. It is placed in
// the whole frame's pixels and reached from the box by whole pixels, so that a part of a frame is painted
// exactly as the whole.
Source pictureOf(const Quad& quad, const Box& box, bool isSeen) {
  const Rect& source = quad.source;
  const Transform& place = quad.place;
  if (quad.isUpright() && place.a == source.width && place.d == source.height) {
    return {viewOf(*quad.pixels,
                   Box({source.x - place.tx + box.x, source.y - place.ty + box.y, box.width, box.height})),
            0, 0, true};
  }
  if (quad.isUpright()) return resizedPictures().pictureOf(quad, box, isSeen);
  Image picture = viewOf(*quad.pixels, Box(source));
  const Transform t = Transform::scaling(source.width, source.height) * place.inverse();
  const pixman_transform_t toSource = toPixman(t);
  pixman_image_set_transform(picture.get(), &toSource);
  pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Only a turned tile comes here, whose edges stay hard and are cut by its coverage.
  pixman_image_set_repeat(picture.get(), PIXMAN_REPEAT_PAD);
  return {std::move(picture), box.x, box.y};
}

Source solidSource(Color color) { return {solid(color)}; }

Source tinted(const Source& picture, Color color, const Box& box) {
  const int stride = box.width * static_cast<int>(sizeof(uint32_t));
  Image result(pixman_image_create_bits_no_clear(
      PIXMAN_a8r8g8b8, box.width, box.height, tintScratch().take(static_cast<size_t>(box.width) * box.height),
      stride));
  const Image tint = solid(color);
  pixman_image_set_component_alpha(tint.get(), true);
  compose(PIXMAN_OP_SRC, picture, tint, result);
  return {std::move(result)};
}

// How much of each pixel of the box a turned quad covers; all or nothing for a tile.
Image coverageOf(const Quad& quad, const Box& box) {
  const auto corner = [&](int u, int v) {
    const Vec2 point = quad.place.apply({u, v});
    return pixman_point_fixed_t{fixed(point.x) - box.x * pixman_fixed_1,
                                fixed(point.y) - box.y * pixman_fixed_1};
  };
  const pixman_triangle_t halves[] = {{corner(0, 0), corner(1, 0), corner(1, 1)},
                                      {corner(0, 0), corner(1, 1), corner(0, 1)}};
  // Rows of whole 32-bit words, as pixman wants them.
  const int bits = quad.tiled ? 1 : 8;
  const int words = (box.width * bits + 31) / 32;
  uint32_t* pixels = coverageScratch().take(static_cast<size_t>(words) * box.height);
  std::memset(pixels, 0, static_cast<size_t>(words) * box.height * sizeof(uint32_t));
  Image coverage(pixman_image_create_bits(quad.tiled ? PIXMAN_a1 : PIXMAN_a8, box.width, box.height, pixels,
                                          words * static_cast<int>(sizeof(uint32_t))));
  pixman_add_triangles(coverage.get(), 0, 0, 2, halves);
  return coverage;
}

#if defined(__SSE2__)
// A pixel's four channels in the low 16-bit lanes.
__m128i widened(uint32_t pixel) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

uint32_t narrowed(__m128i channels) {
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

// `times` in every lane; no sum leaves 16 bits.
__m128i timesWide(__m128i values, __m128i factors) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(values, factors), _mm_set1_epi16(0x80));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#else
// Each channel of a pixel times a factor of 255ths, rounded as pixman rounds.
uint32_t times(uint32_t value, uint32_t factor) {
  const uint32_t t = value * factor + 0x80;
  return (t + (t >> 8)) >> 8;
}
#endif

// The factors of a tint, premultiplied: each channel of a pixel times that of the colour, rounded as pixman
// rounds.
class Factors {
public:
  explicit Factors(Color color) : _color(color.premultiplied()), _isOne(_color == colors::kWhite) {
#if defined(__SSE2__)
    _wide = _mm_set_epi16(0, 0, 0, 0, _color.a, _color.r, _color.g, _color.b);
#endif
  }

  bool isOne() const { return _isOne; }

#if defined(__SSE2__)
  // Two pixels' channels in the 16-bit lanes.
  __m128i ofTwo(__m128i channels) const {
    return _isOne ? channels : timesWide(channels, _mm_unpacklo_epi64(_wide, _wide));
  }
#endif

  uint32_t of(uint32_t pixel) const {
    if (_isOne) return pixel;
#if defined(__SSE2__)
    return narrowed(timesWide(widened(pixel), _wide));
#else
    return times(pixel & 0xff, _color.b) | times(pixel >> 8 & 0xff, _color.g) << 8 |
           times(pixel >> 16 & 0xff, _color.r) << 16 | times(pixel >> 24, _color.a) << 24;
#endif
  }

private:
  Color _color;
  bool _isOne;
#if defined(__SSE2__)
  __m128i _wide;
#endif
};

// Multiplies each channel of the pixels by that of the colour, as `Factors` does. Resizing through a tint
// that pixman applies channel by channel takes its slowest way; this is a few times quicker.
void tint(const Image& image, Color color) {
  const Factors factors(color);
  if (factors.isOne()) return;
  auto* rows = reinterpret_cast<uint8_t*>(pixman_image_get_data(image.get()));
  const int width = pixman_image_get_width(image.get()), height = pixman_image_get_height(image.get());
  const int stride = pixman_image_get_stride(image.get());
  for (int y = 0; y < height; ++y) {
    auto* pixel = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) pixel[x] = factors.of(pixel[x]);
  }
}

// A pixel of the picture, or none beyond its edge.
uint32_t pixelOrClear(const Bitmap& pixels, const Box& part, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < part.width && y < part.height;
  return inside ? pixels.row(part.y + y)[part.x + x] : 0;
}

#if defined(__SSE2__)
// Smooths between two pixels side by side above and the two below, each pair in the low half as it lies in
// memory, weighed by 128ths across and down, as pixman does.
uint32_t blendPairs(__m128i upper, __m128i lower, int across, int down) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(upper, zero);
  const __m128i bottom = _mm_unpacklo_epi8(lower, zero);
  const __m128i column = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<int16_t>(128 - down))),
                                       _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<int16_t>(down))));
  // Each channel of the left column beside the same of the right, weighed together.
  const __m128i sides = _mm_unpacklo_epi16(column, _mm_unpackhi_epi64(column, column));
  __m128i sum = _mm_srli_epi32(_mm_madd_epi16(sides, _mm_set1_epi32(across << 16 | (128 - across))), 14);
  sum = _mm_packs_epi32(sum, sum);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#endif

// Smooths between the four pixels about a point, weighed by 128ths across and down, as pixman does.
uint32_t blendFour(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight, int across,
                   int down) {
#if defined(__SSE2__)
  return blendPairs(_mm_set_epi32(0, 0, static_cast<int>(topRight), static_cast<int>(topLeft)),
                    _mm_set_epi32(0, 0, static_cast<int>(bottomRight), static_cast<int>(bottomLeft)), across,
                    down);
#else
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](uint32_t pixel) { return static_cast<int>(pixel >> shift & 0xff); };
    const int left = channel(topLeft) * (128 - down) + channel(bottomLeft) * down;
    const int right = channel(topRight) * (128 - down) + channel(bottomRight) * down;
    result |= static_cast<uint32_t>((left * (128 - across) + right * across) >> 14) << shift;
  }
  return result;
#endif
}

// How a turned pixel meets the one beneath it, each as pixman does it.
enum class Laying { Replace, Over, Add };

template <Laying laying>
uint32_t laid(uint32_t pixel, uint32_t beneath) {
  const uint32_t rest = 255 - (pixel >> 24);
  if (laying == Laying::Replace || (laying == Laying::Over && rest == 0)) return pixel;
#if defined(__SSE2__)
  const uint32_t under =
      laying == Laying::Over
          ? narrowed(timesWide(widened(beneath), _mm_set1_epi16(static_cast<int16_t>(rest))))
          : beneath;
  const __m128i sum =
      _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_cvtsi32_si128(static_cast<int>(under)));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(sum));
#else
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t under = beneath >> shift & 0xff;
    const uint32_t sum = (pixel >> shift & 0xff) + (laying == Laying::Over ? times(under, rest) : under);
    result |= std::min(sum, 255u) << shift;
  }
  return result;
#endif
}

#if defined(__SSE2__)
// Two pixels smoothed at once, each from its pairs above and below as they lie in memory, weighed by 128ths
// across and down as pixman does: the first in the low four 16-bit lanes, the second in the high four.
__m128i blendTwo(__m128i upper0, __m128i lower0, int across0, int down0, __m128i upper1, __m128i lower1,
                 int across1, int down1) {
  const __m128i zero = _mm_setzero_si128();
  const auto column = [&zero](__m128i upper, __m128i lower, int down) {
    return _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(upper, zero), _mm_set1_epi16(static_cast<int16_t>(128 - down))),
        _mm_mullo_epi16(_mm_unpacklo_epi8(lower, zero), _mm_set1_epi16(static_cast<int16_t>(down))));
  };
  const auto sideways = [](__m128i column, int across) {
    const __m128i sides = _mm_unpacklo_epi16(column, _mm_unpackhi_epi64(column, column));
    return _mm_srli_epi32(_mm_madd_epi16(sides, _mm_set1_epi32(across << 16 | (128 - across))), 14);
  };
  return _mm_packs_epi32(sideways(column(upper0, lower0, down0), across0),
                         sideways(column(upper1, lower1, down1), across1));
}

// Lays two smoothed and tinted pixels, in the 16-bit lanes, on the two at `target`.
template <Laying laying>
void layTwo(__m128i light, uint32_t* target) {
  auto* pixels = reinterpret_cast<__m128i*>(target);
  if constexpr (laying == Laying::Replace) {
    _mm_storel_epi64(pixels, _mm_packus_epi16(light, light));
  } else {
    __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(pixels), _mm_setzero_si128());
    if constexpr (laying == Laying::Over) {
      const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(light, 0xff), 0xff);
      under = timesWide(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
    }
    _mm_storel_epi64(pixels, _mm_adds_epu8(_mm_packus_epi16(light, light), _mm_packus_epi16(under, under)));
  }
}
#endif

// Made once for each way of laying, so that the loop over the pixels asks no more which it is. Pixels whose
// four neighbours all lie within the part are smoothed two at a time; those at its edges, one at a time.
template <Laying laying>
void turnSmoothlyAs(const Bitmap& pixels, const Box& part, const pixman_transform_t& toPart,
                    const PixelRows& out, int left, int top, const Factors& tint) {
  constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;
  constexpr int kRowsAhead = 2, kPixelsToALine = 16;
  const pixman_fixed_t stepX = toPart.matrix[0][0], stepY = toPart.matrix[1][0];
  constexpr bool clearsOutside = laying == Laying::Replace;
#if defined(__SSE2__)
  const uint32_t* first = pixels.row(part.y) + part.x;
  const ptrdiff_t stride = pixels.width();
  // Where a pixel's upper left neighbour lies for all four to lie within the part.
  const auto insideU = static_cast<uint64_t>(part.width - 1) << 16;
  const auto insideV = static_cast<uint64_t>(part.height - 1) << 16;
  const auto isInside = [&](int64_t u, int64_t v) {
    return static_cast<uint64_t>(u) < insideU && static_cast<uint64_t>(v) < insideV;
  };
  const __m128i zero = _mm_setzero_si128();
#endif
  // Where the last row started. The next starts a whole pixel lower, which pixman's rounding moves by exactly
  // the transform's column: it is placed by one sum instead of pixman's products.
  std::optional<std::array<int64_t, 2>> above;
  for (int y = 0; y < out.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out.pixels) +
                                            static_cast<ptrdiff_t>(y) * out.pitch);
    std::array<int64_t, 2> start;
    if (above) {
      start = {(*above)[0] + toPart.matrix[0][1], (*above)[1] + toPart.matrix[1][1]};
    } else if (pixman_vector_t placed{
                   {pixman_int_to_fixed(left) + kHalf, pixman_int_to_fixed(top + y) + kHalf, pixman_fixed_1}};
               pixman_transform_point_3d(&toPart, &placed)) {
      start = {placed.vector[0], placed.vector[1]};
    } else {
      start = {int64_t{1} << 40, 0};
    }
    // Beyond what pixman can place, as it says.
    if (std::ranges::any_of(start, [](int64_t at) { return at != static_cast<pixman_fixed_t>(at); })) {
      above.reset();
      if (clearsOutside) std::fill_n(row, out.width, 0u);
      continue;
    }
    above = start;
    // Stepped wide, so that a far reach is clear rather than wrapped round.
    int64_t u = start[0] - kHalf, v = start[1] - kHalf;
#if defined(__SSE2__)
    // The picture's pixels that a later row reaches, a cache line at a time, while this row is worked: a
    // turned row crosses the picture's rows, which the processor does not foresee.
    if (y + kRowsAhead < out.height) {
      const int64_t aheadU = u + kRowsAhead * int64_t{toPart.matrix[0][1]};
      const int64_t aheadV = v + kRowsAhead * int64_t{toPart.matrix[1][1]};
      for (int x = 0; x < out.width; x += kPixelsToALine) {
        const int64_t atU = aheadU + x * int64_t{stepX}, atV = aheadV + x * int64_t{stepY};
        if (!isInside(atU, atV)) continue;
        const uint32_t* upper = first + (atV >> 16) * stride + (atU >> 16);
        wide::askFor(upper, 8);
        wide::askFor(upper + stride, 8);
      }
    }
#endif
    for (int x = 0; x < out.width;) {
#if defined(__SSE2__)
      if (const int64_t u1 = u + stepX, v1 = v + stepY;
          x + 1 < out.width && isInside(u, v) && isInside(u1, v1)) {
        const uint32_t* upper0 = first + (v >> 16) * stride + (u >> 16);
        const uint32_t* upper1 = first + (v1 >> 16) * stride + (u1 >> 16);
        const __m128i above0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper0));
        const __m128i below0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper0 + stride));
        const __m128i above1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper1));
        const __m128i below1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper1 + stride));
        // Most of a turned light is clear all round, and smooths and tints to clear.
        const __m128i any = _mm_or_si128(_mm_or_si128(above0, below0), _mm_or_si128(above1, below1));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) != 0xffff) {
          const __m128i light =
              blendTwo(above0, below0, static_cast<int>(u >> 9 & 0x7f), static_cast<int>(v >> 9 & 0x7f),
                       above1, below1, static_cast<int>(u1 >> 9 & 0x7f), static_cast<int>(v1 >> 9 & 0x7f));
          layTwo<laying>(tint.ofTwo(light), row + x);
        } else if (clearsOutside) {
          row[x] = row[x + 1] = 0;
        }
        x += 2;
        u = u1 + stepX;
        v = v1 + stepY;
        continue;
      }
      // One pixel within the part, such as the last of a row or the first of a small picture's.
      if (isInside(u, v)) {
        const uint32_t* upper = first + (v >> 16) * stride + (u >> 16);
        const __m128i above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper));
        const __m128i below = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + stride));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(above, below), zero)) != 0xffff) {
          const uint32_t pixel = tint.of(
              blendPairs(above, below, static_cast<int>(u >> 9 & 0x7f), static_cast<int>(v >> 9 & 0x7f)));
          if (pixel != 0 || clearsOutside) row[x] = laid<laying>(pixel, row[x]);
        } else if (clearsOutside) {
          row[x] = 0;
        }
        ++x;
        u += stepX;
        v += stepY;
        continue;
      }
#endif
      const int64_t column = u >> 16, line = v >> 16;
      const int across = static_cast<int>(u >> 9 & 0x7f), down = static_cast<int>(v >> 9 & 0x7f);
      const int x0 = static_cast<int>(column), y0 = static_cast<int>(line);
      const bool reaches = column >= -1 && line >= -1 && column < part.width && line < part.height;
      const uint32_t corners[4] = {reaches ? pixelOrClear(pixels, part, x0, y0) : 0,
                                   reaches ? pixelOrClear(pixels, part, x0 + 1, y0) : 0,
                                   reaches ? pixelOrClear(pixels, part, x0, y0 + 1) : 0,
                                   reaches ? pixelOrClear(pixels, part, x0 + 1, y0 + 1) : 0};
      // Clear pixels all round smooth and tint to clear.
      if ((corners[0] | corners[1] | corners[2] | corners[3]) == 0) {
        if (clearsOutside) row[x] = 0;
      } else if (const uint32_t pixel =
                     tint.of(blendFour(corners[0], corners[1], corners[2], corners[3], across, down));
                 pixel != 0 || clearsOutside) {
        row[x] = laid<laying>(pixel, row[x]);
      }
      ++x;
      u += stepX;
      v += stepY;
    }
  }
}

// Turns a part of a picture smoothly onto `out`, tinted and laid as pixman would have done it from a picture
// of its own: the same pixels, in one pass. The transform maps the output's pixels, from (left, top), into
// the part. pixman takes its general way for turned smoothing, pixel by pixel, which costs about two and a
// half times as much. The picture fades out across its last pixel, which smooths its edges as its coverage
// would. Beyond its edges, and on a row that the transform reaches beyond what pixman can place, a picture
// that replaces what was there leaves the pixels clear; one laid over or added leaves them as they were.
void turnSmoothly(const Bitmap& pixels, const Box& part, const pixman_transform_t& toPart,
                  const PixelRows& out, int left, int top, const Factors& tint, Laying laying) {
  switch (laying) {
    case Laying::Replace: return turnSmoothlyAs<Laying::Replace>(pixels, part, toPart, out, left, top, tint);
    case Laying::Over: return turnSmoothlyAs<Laying::Over>(pixels, part, toPart, out, left, top, tint);
    case Laying::Add: return turnSmoothlyAs<Laying::Add>(pixels, part, toPart, out, left, top, tint);
  }
}

// How much the quad enlarges its picture, the less of its two directions.
float enlargementOf(const Quad& quad) {
  const Transform& p = quad.place;
  return std::min(std::hypot(p.a, p.b) / quad.source.width, std::hypot(p.c, p.d) / quad.source.height);
}

// Light turned onto the coarse grid, over all that its quad may touch. Embers that flicker over sweeping rays
// make the rays' areas repaint in every frame, though the rays themselves change only now and then: each
// repaint then enlarges what was turned once. A step is turned only in the tiles that a repaint reaches:
// what lies beneath an opaque panel or figure is never repainted, so it is never turned either. Steps are not
// kept once another is shown: turning what a repaint reaches of a step costs no more than unpacking a kept
// copy of all of it, and packing each step as it is first met cost more than it ever spared.
class TurnedLights {
public:
  struct Turned {
    // Its pixels lie in the first rows of a block that may have more, left from a step that reached further.
    Bitmap coarse;
    int width = 0, height = 0, left = 0, top = 0;
  };

  // With at least the pixels that enlarging the frame's box reaches turned.
  const Turned& of(const Quad& quad, float enlarged, const Box& box) {
    Shown& shown = shownFor(quad, enlarged);
    shown.lastUse = ++_uses;
    // Bilinear smoothing reaches the coarse pixels on either side of each that the box maps to.
    turnWhere(shown, quad, enlarged, static_cast<int>(std::floor(box.x / enlarged)) - 1 - shown.turned.left,
              static_cast<int>(std::floor(box.y / enlarged)) - 1 - shown.turned.top,
              static_cast<int>(std::ceil((box.x + box.width) / enlarged)) + 2 - shown.turned.left,
              static_cast<int>(std::ceil((box.y + box.height) / enlarged)) + 2 - shown.turned.top);
    return shown.turned;
  }

  void clear() { _shown.clear(); }

private:
  // Coarse pixels to the side of a tile that is turned when a repaint first reaches it.
  static constexpr int kTile = 32;
  // Lights shown at once, each with the step it shows, such as rays of one picture in several colours: each
  // repaint paints them one after another.
  static constexpr size_t kMostShown = 4;

  struct Shown {
    // The picture may be freed, and another made at the same address.
    std::weak_ptr<const Bitmap> owner;
    // Without its pixels, which are not kept alive for it.
    Quad quad;
    Turned turned;
    // Which of its tiles are turned, row by row.
    std::vector<bool> turnedTiles;
    int tilesAcross = 0;
    uint64_t lastUse = 0;

    bool isFor(const Quad& other) const {
      Quad bare = other;
      bare.pixels.reset();
      return bare == quad && isOf(other);
    }
    bool isOf(const Quad& other) const {
      return !owner.owner_before(other.pixels) && !other.pixels.owner_before(owner) &&
             quad.color == other.color;
    }
  };

  // The step that the quad shows. A new step takes the place of the last one of the same light, or of the
  // light shown longest ago.
  Shown& shownFor(const Quad& quad, float enlarged) {
    if (const auto found =
            std::ranges::find_if(_shown, [&quad](const Shown& shown) { return shown.isFor(quad); });
        found != _shown.end())
      return *found;
    std::erase_if(_shown, [](const Shown& shown) { return shown.owner.expired(); });
    // Steps are handed out by reference, which a larger block would move.
    _shown.reserve(kMostShown);
    const auto oldest = [](const Shown& one, const Shown& other) { return one.lastUse < other.lastUse; };
    auto same = _shown.end();
    for (auto it = _shown.begin(); it != _shown.end(); ++it) {
      if (it->isOf(quad) && (same == _shown.end() || oldest(*it, *same))) same = it;
    }
    Shown& shown = same != _shown.end()         ? *same
                   : _shown.size() < kMostShown ? _shown.emplace_back()
                                                : *std::ranges::min_element(_shown, oldest);
    shown.owner = quad.pixels;
    shown.quad = quad;
    shown.quad.pixels.reset();
    startTurning(shown, quad, enlarged);
    return shown;
  }

  // The grid is the whole frame's, so that a part of a frame is painted exactly as the whole. The step's
  // pixels take the place of those of the step shown before, when they have the size: a fresh block would be
  // mapped and zeroed by the kernel page by page in every step. None of them is turned yet.
  static void startTurning(Shown& shown, const Quad& quad, float enlarged) {
    const Rect& clip = quad.clip;
    Turned& turned = shown.turned;
    turned.left = static_cast<int>(std::floor(clip.x / enlarged)) - 1;
    turned.top = static_cast<int>(std::floor(clip.y / enlarged)) - 1;
    const int width = static_cast<int>(std::ceil(clip.maxX() / enlarged)) + 1 - turned.left;
    const int height = static_cast<int>(std::ceil(clip.maxY() / enlarged)) + 1 - turned.top;
    // Its block is made anew only when it is too small, or of another width: the rays' grid grows and
    // shrinks by some rows from step to step as their corners turn beyond the screen.
    if (turned.coarse.width() != width || turned.coarse.height() < height)
      turned.coarse = Bitmap::unset(width, height);
    turned.width = width;
    turned.height = height;
    shown.tilesAcross = (width + kTile - 1) / kTile;
    shown.turnedTiles.assign(static_cast<size_t>(shown.tilesAcross) * ((height + kTile - 1) / kTile), false);
  }

  // Turns the tiles that hold any of the coarse pixels from (x0, y0) up to (x1, y1) and are not turned yet.
  // Each tile is turned exactly as the same pixels of the whole grid would be.
  static void turnWhere(Shown& shown, const Quad& quad, float enlarged, int x0, int y0, int x1, int y1) {
    Turned& turned = shown.turned;
    const int width = turned.width, height = turned.height;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width), y1 = std::min(y1, height);
    if (x0 >= x1 || y0 >= y1) return;
    const pixman_transform_t toSource =
        toPixman(Transform::scaling(quad.source.width, quad.source.height) * quad.place.inverse() *
                 Transform::scaling(enlarged, enlarged));
    const Factors tint(quad.color);
    for (int row = y0 / kTile; row * kTile < y1; ++row) {
      for (int column = x0 / kTile; column * kTile < x1; ++column) {
        const size_t tile = static_cast<size_t>(row) * shown.tilesAcross + column;
        if (shown.turnedTiles[tile]) continue;
        shown.turnedTiles[tile] = true;
        const int x = column * kTile, y = row * kTile;
        const PixelRows pixels{turned.coarse.row(y) + x, std::min(kTile, width - x),
                               std::min(kTile, height - y), turned.coarse.pitch()};
        turnSmoothly(*quad.pixels, Box(quad.source), toSource, pixels, turned.left + x, turned.top + y, tint,
                     Laying::Replace);
      }
    }
  }

  std::vector<Shown> _shown;
  uint64_t _uses = 0;
};

TurnedLights& turnedLights() {
  static thread_local TurnedLights lights;
  return lights;
}

// Light kept at half the frame's size, as the title's rays are, is enlarged and added in one pass. Each pixel
// of the frame lies a quarter of a coarse pixel from the nearest: the weights of its four neighbours are
// those of pixman's smoothing, 96 and 32 of its 128ths each way, and the sums the same, whose common factor
// of 32 each way is taken out so that they stay within 16 bits. Pixels of the light are added to the
// frame's, each channel up to its fullest, as pixman adds them.
class EnlargedTwice {
public:
  EnlargedTwice(const TurnedLights::Turned& turned, const Box& box) : _turned(turned), _box(box) {}

  // Whether every coarse pixel that the box's smoothing reaches lies in the grid, as it does within the
  // light's clip; beyond it, pixman's padding would be needed.
  bool reachesOnlyTheGrid() const {
    return firstColumn() >= 0 && lastColumn() < _turned.width && firstRow(_box.y) >= 0 &&
           firstRow(_box.y + _box.height - 1) + 1 < _turned.height;
  }

  void addTo(const PixelRows& frame) { addOnto(frame, nullptr); }

  // Adds the light to the pixels of `beneath`, which lie from the box's corner, and lays the sums on the
  // frame: the same as copying them there first, in one pass less.
  void addOnto(const PixelRows& frame, const PixelRows* beneath) {
    const int columns = lastColumn() - firstColumn() + 1;
    thread_local std::vector<uint16_t> blended;
    if (blended.size() < static_cast<size_t>(columns + 1) * 4)
      blended.resize(static_cast<size_t>(columns + 1) * 4);
    for (int y = _box.y; y < _box.y + _box.height; ++y) {
      const int upper = firstRow(y);
      // Their next rows, while these are worked.
      if (y + kRowsAhead < _box.y + _box.height) {
        wide::askFor(_turned.coarse.row(firstRow(y + kRowsAhead) + 1) + firstColumn(), columns * 4);
        if (beneath)
          wide::askFor(reinterpret_cast<const uint8_t*>(beneath->pixels) +
                           static_cast<ptrdiff_t>(y + kRowsAhead - _box.y) * beneath->pitch,
                       _box.width * 4);
      }
      // A row of the frame lies a quarter of a coarse row below the upper of its two rows when even, and
      // three quarters when odd.
      const uint16_t toLower = (y & 1) ? 1 : 3;
      blendDown(_turned.coarse.row(upper) + firstColumn(), _turned.coarse.row(upper + 1) + firstColumn(),
                columns, static_cast<uint16_t>(4 - toLower), toLower, blended.data());
      auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(frame.pixels) +
                                              static_cast<ptrdiff_t>(y) * frame.pitch);
      // Both indexed by the frame's x.
      const uint32_t* under =
          beneath ? reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(beneath->pixels) +
                                                      static_cast<ptrdiff_t>(y - _box.y) * beneath->pitch) -
                        _box.x
                  : row;
      blendAcrossAndAdd(blended.data(), under, row);
    }
  }

private:
  static constexpr int kRowsAhead = 2;

  // The coarse column to the left of the pixel at x.
  int leftColumn(int x) const { return (x >> 1) - (x & 1 ? 0 : 1) - _turned.left; }
  int firstColumn() const { return leftColumn(_box.x); }
  int lastColumn() const { return leftColumn(_box.x + _box.width - 1) + 1; }
  int firstRow(int y) const { return (y >> 1) - (y & 1 ? 0 : 1) - _turned.top; }

  // Each channel of the upper row's pixel times its weight, plus the lower's times its own.
  static void blendDown(const uint32_t* upper, const uint32_t* lower, int columns, uint16_t toUpper,
                        uint16_t toLower, uint16_t* out) {
    if (wide::haveWideKernels()) return wide::blendDown(upper, lower, columns, toUpper, toLower, out);
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_set1_epi16(static_cast<int16_t>(toUpper));
    const __m128i down = _mm_set1_epi16(static_cast<int16_t>(toLower));
    for (; x + 2 <= columns; x += 2) {
      const __m128i above =
          _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + x)), zero);
      const __m128i below =
          _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + x)), zero);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x),
                       _mm_add_epi16(_mm_mullo_epi16(above, up), _mm_mullo_epi16(below, down)));
    }
#endif
    for (; x < columns; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        out[4 * x + channel] = static_cast<uint16_t>((upper[x] >> (8 * channel) & 0xff) * toUpper +
                                                     (lower[x] >> (8 * channel) & 0xff) * toLower);
      }
    }
  }

  static uint32_t addedPixel(uint32_t beneath, const uint16_t* left, uint16_t toLeft) {
    uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const uint32_t light =
          static_cast<uint32_t>(left[channel] * toLeft + left[4 + channel] * (4 - toLeft)) >> 4;
      result |= std::min(light + (beneath >> (8 * channel) & 0xff), 255u) << (8 * channel);
    }
    return result;
  }

  // `blended` starts at the coarse column left of the box's first pixel.
  void blendAcrossAndAdd(const uint16_t* blended, const uint32_t* under, uint32_t* row) const {
    int x = _box.x;
    const int end = _box.x + _box.width;
    const uint16_t* column = blended;
    // An odd pixel lies a quarter of a coarse pixel right of its left neighbour, an even one three quarters;
    // the even pixel after an odd one has the same two neighbours.
    if (x & 1) {
      row[x] = addedPixel(under[x], column, 3);
      ++x;
    }
    if (wide::haveWideKernels()) {
      const int done = wide::addAcross(column, under + x, row + x, end - x);
      x += done;
      column += 2 * done;
    }
#if defined(__SSE2__)
    // Two pixels at a time: the even one weighs the columns at its left and right by 1 and 3, and the odd
    // one the next two by 3 and 1.
    const __m128i evenWeights = _mm_set_epi16(3, 3, 3, 3, 1, 1, 1, 1);
    const __m128i oddWeights = _mm_set_epi16(1, 1, 1, 1, 3, 3, 3, 3);
    for (; x + 2 <= end; x += 2, column += 4) {
      const __m128i even = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column));
      const __m128i odd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 4));
      const __m128i evenSums = _mm_mullo_epi16(even, evenWeights), oddSums = _mm_mullo_epi16(odd, oddWeights);
      const __m128i sums =
          _mm_add_epi16(_mm_unpacklo_epi64(evenSums, oddSums), _mm_unpackhi_epi64(evenSums, oddSums));
      const __m128i light = _mm_srli_epi16(sums, 4);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x),
                       _mm_adds_epu8(_mm_packus_epi16(light, light),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(under + x))));
    }
#else
    for (; x + 2 <= end; x += 2, column += 4) {
      row[x] = addedPixel(under[x], column, 1);
      row[x + 1] = addedPixel(under[x + 1], column + 4, 3);
    }
#endif
    if (x < end) row[x] = addedPixel(under[x], column, 1);
  }

  const TurnedLights::Turned& _turned;
  Box _box;
};

pixman_transform_t toCoarse(const TurnedLights::Turned& turned, float enlarged) {
  return toPixman(
      Transform::translation({static_cast<float>(-turned.left), static_cast<float>(-turned.top)}) *
      Transform::scaling(1 / enlarged, 1 / enlarged));
}

// Exactly twice, as pixman would take it; the grid lies on whole coarse pixels.
bool isEnlargedTwice(const TurnedLights::Turned& turned, float enlarged) {
  const pixman_transform_t transform = toCoarse(turned, enlarged);
  constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;
  return transform.matrix[0][0] == kHalf && transform.matrix[1][1] == kHalf;
}

// The light is turned into a grid `enlarged` times coarser than the frame's pixels, then added from there.
void addEnlarged(const PixelRows& frame, const Quad& quad, const Box& box, float enlarged) {
  const TurnedLights::Turned& turned = turnedLights().of(quad, enlarged, box);
  if (isEnlargedTwice(turned, enlarged)) {
    if (EnlargedTwice twice(turned, box); twice.reachesOnlyTheGrid()) return twice.addTo(frame);
  }
  const pixman_transform_t toCoarse = engine::toCoarse(turned, enlarged);
  Image coarse = viewOf(turned.coarse, Box({0, 0, turned.width, turned.height}));
  pixman_image_set_transform(coarse.get(), &toCoarse);
  pixman_image_set_filter(coarse.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(coarse.get(), PIXMAN_REPEAT_PAD);
  // Enlarging into a picture of its own and adding that takes two of pixman's quick ways, where adding while
  // enlarging would take its slow one.
  Image enlargedLight(pixman_image_create_bits_no_clear(
      PIXMAN_a8r8g8b8, box.width, box.height, tintScratch().take(static_cast<size_t>(box.width) * box.height),
      box.width * static_cast<int>(sizeof(uint32_t))));
  compose(PIXMAN_OP_SRC, {std::move(coarse), box.x, box.y}, nullptr, enlargedLight);
  compose(PIXMAN_OP_ADD, {std::move(enlargedLight)}, nullptr, viewOf(frame, box));
}

// A turned picture is smoothed, tinted and laid straight onto the frame: the same pixels as pixman gives
// when it turns the picture through the tint itself, which it does on its slowest way, at several times the
// cost. Embers and petals are such pictures.
void paintTurned(const PixelRows& frame, const Quad& quad, const Box& box) {
  const pixman_transform_t toSource =
      toPixman(Transform::scaling(quad.source.width, quad.source.height) * quad.place.inverse());
  auto* corner = reinterpret_cast<uint8_t*>(frame.pixels) + static_cast<ptrdiff_t>(box.y) * frame.pitch;
  const PixelRows onFrame{reinterpret_cast<uint32_t*>(corner) + box.x, box.width, box.height, frame.pitch};
  turnSmoothly(*quad.pixels, Box(quad.source), toSource, onFrame, box.x, box.y, Factors(quad.color),
               quad.blend == Blend::Add ? Laying::Add : Laying::Over);
}

// How much a light that is turned and then enlarged is enlarged; none for any other quad. Chosen by the whole
// quad, not the part being painted, so that a small repaint, such as that under an ember, gives the same
// pixels as the whole frame.
float enlargedLight(const Quad& quad) {
  if (!quad.pixels || quad.blend != Blend::Add || quad.isUpright() || quad.tiled ||
      quad.clip.width * quad.clip.height < kWorthEnlargingPixels)
    return 0;
  const float enlarged = enlargementOf(quad);
  return enlarged >= kWorthEnlarging ? enlarged : 0;
}

// Where light enlarged twice lies straight over an opaque picture that is copied as it is shown, as the
// title's rays lie over its sky, the light is added to the picture's pixels as they are read, and the frame
// is written once. Says whether it could be done so; nothing is painted when not.
bool addEnlargedOnto(const PixelRows& frame, const Quad& light, const Quad& beneath, const Box& box,
                     bool isSeen) {
  const float enlarged = enlargedLight(light);
  if (enlarged == 0 || !beneath.pixels || !beneath.isUpright() || beneath.blend != Blend::Normal ||
      beneath.tiled || beneath.color != colors::kWhite ||
      !beneath.cover.contains(Rect(box.x, box.y, box.width, box.height)))
    return false;
  const TurnedLights::Turned& turned = turnedLights().of(light, enlarged, box);
  if (!isEnlargedTwice(turned, enlarged)) return false;
  EnlargedTwice twice(turned, box);
  if (!twice.reachesOnlyTheGrid()) return false;
  const Source picture = pictureOf(beneath, box, isSeen);
  if (!picture.isDirect) {
    compose(PIXMAN_OP_SRC, picture, nullptr, viewOf(frame, box));
    twice.addTo(frame);
    return true;
  }
  const PixelRows under{pixman_image_get_data(picture.image.get()), box.width, box.height,
                        pixman_image_get_stride(picture.image.get())};
  twice.addOnto(frame, &under);
  return true;
}

void paint(const PixelRows& frame, const Quad& quad, const Box& box, bool isSeen) {
  if (const float enlarged = enlargedLight(quad); enlarged > 0)
    return addEnlarged(frame, quad, box, enlarged);
  if (quad.pixels && !quad.isUpright() && !quad.tiled) return paintTurned(frame, quad, box);
  Source source = quad.pixels ? pictureOf(quad, box, isSeen) : solidSource(quad.color);
  const bool isResized =
      quad.isUpright() && (quad.place.a != quad.source.width || quad.place.d != quad.source.height);
  if (quad.pixels && quad.blend == Blend::Add && isResized && !quad.tiled && quad.color != colors::kWhite) {
    // Tinted light that is resized upright is placed, tinted and then added: each step takes one of pixman's
    // quick ways, where resizing through a tint takes its slowest. Light shown at its own size loses more
    // than it gains that way.
    Image light(
        pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, box.width, box.height,
                                          tintScratch().take(static_cast<size_t>(box.width) * box.height),
                                          box.width * static_cast<int>(sizeof(uint32_t))));
    compose(PIXMAN_OP_SRC, source, nullptr, light);
    tint(light, quad.color);
    return compose(PIXMAN_OP_ADD, {std::move(light)}, nullptr, viewOf(frame, box));
  }
  const bool needsCoverage = !quad.isUpright() && (!quad.pixels || quad.tiled);
  Image mask = needsCoverage ? coverageOf(quad, box) : nullptr;
  if (quad.pixels && quad.color != colors::kWhite) {
    const bool onlyFades = quad.color.withAlpha(255) == colors::kWhite;
    if (!mask && (onlyFades || quad.blend == Blend::Add)) {
      // Added light is tinted channel by channel as it is added.
      mask = solid(quad.color);
      if (!onlyFades) pixman_image_set_component_alpha(mask.get(), true);
    } else {
      source = tinted(source, quad.color, box);
    }
  }
  // Where it is opaque it replaces what lies beneath, which is quicker to do than to lay it over.
  const bool replaces = !mask && quad.cover.contains(Rect(box.x, box.y, box.width, box.height));
  if (source.isDirect && !mask && !replaces && quad.blend == Blend::Normal && wide::haveWideKernels()) {
    auto* target = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(frame.pixels) +
                                               static_cast<ptrdiff_t>(box.y) * frame.pitch) +
                   box.x;
    return wide::layOver(pixman_image_get_data(source.image.get()),
                         pixman_image_get_stride(source.image.get()), target, frame.pitch, box.width,
                         box.height);
  }
  compose(quad.blend == Blend::Add ? PIXMAN_OP_ADD
          : replaces               ? PIXMAN_OP_SRC
                                   : PIXMAN_OP_OVER,
          source, mask, viewOf(frame, box));
}

// Calls `use` with the pieces of `area` that lie outside all of `holes`.
template <class Use>
void forEachOutside(const Rect& area, std::span<const Rect> holes, Use& use) {
  if (holes.empty()) return use(area);
  subtract(area, holes.front(), [&](const Rect& piece) { forEachOutside(piece, holes.subspan(1), use); });
}

// Paints a band of the area being repainted, with each quad in turn. A picture is seen once in a repaint: in
// the first band that it reaches.
void paintBand(const PixelRows& frame, const DrawList& quads, const Rect& band, const Rect& area,
               Color background) {
  // Nothing beneath a quad that hides the whole band shows.
  size_t first = quads.size();
  while (first > 0 && !quads[first - 1].cover.contains(band)) --first;
  if (first == 0) {
    compose(PIXMAN_OP_SRC, solidSource(background), nullptr, viewOf(frame, Box(band)));
  } else {
    --first;
  }
  // Nor beneath the opaque parts of those above, such as the figures and the logo that stand before the
  // title's sky and rays: what lies beneath them is neither turned nor painted.
  thread_local std::vector<std::pair<size_t, Rect>> hiding;
  hiding.clear();
  for (size_t i = first + 1; i < quads.size(); ++i) {
    const Rect& cover = quads[i].cover;
    if (cover.width * cover.height < kWorthHiding) continue;
    const Rect hidden = cover.intersection(band);
    if (hidden.width * hidden.height >= kWorthHiding) hiding.emplace_back(i, hidden);
  }
  for (size_t i = first; i < quads.size(); ++i) {
    // Most quads lie apart from a small area, and are passed over without more ado.
    const Rect& clip = quads[i].clip;
    if (clip.x >= band.maxX() || band.x >= clip.maxX() || clip.y >= band.maxY() || band.y >= clip.maxY())
      continue;
    const Rect part = clip.intersection(band);
    if (part.isEmpty()) continue;
    bool isSeen = part.y == std::max(clip.y, area.y);
    // Light straight above that reaches just as far is painted with it.
    const Quad* light = i + 1 < quads.size() && enlargedLight(quads[i + 1]) > 0 &&
                                quads[i + 1].clip.intersection(band) == part
                            ? &quads[++i]
                            : nullptr;
    const Quad& quad = light ? quads[i - 1] : quads[i];
    const auto paintPiece = [&](const Rect& piece) {
      const bool seen = std::exchange(isSeen, false);
      if (light && addEnlargedOnto(frame, *light, quad, Box(piece), seen)) return;
      // The picture's sighting is counted once.
      paint(frame, quad, Box(piece), seen && !light);
      if (light) paint(frame, *light, Box(piece), seen);
    };
    std::array<Rect, kMostHoles> holes;
    size_t count = 0;
    for (const auto& [index, hidden] : hiding) {
      if (index > i && count < holes.size() && hidden.intersects(part)) holes[count++] = hidden;
    }
    forEachOutside(part, std::span<const Rect>(holes.data(), count), paintPiece);
    // A picture hidden where it is first seen is still seen, so that it is kept at its size as one in sight.
    if (isSeen && quad.pixels && quad.isUpright() && !light) pictureOf(quad, Box(part), true);
  }
}

}  // namespace

Bitmap paintInSoftware(const DrawList& quads, Size pixels, Color background) {
  Bitmap frame(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  repaintInSoftware(frame, quads, frame.bounds(), background);
  return frame;
}

void repaintInSoftware(Bitmap& frame, const DrawList& quads, const Rect& area, Color background) {
  if (!frame.isEmpty()) repaintInSoftware(PixelRows::of(frame), quads, area, background);
}

void repaintInSoftware(const PixelRows& frame, const DrawList& quads, const Rect& area, Color background) {
  const Rect inside = area.intersection(frame.bounds());
  if (inside.isEmpty()) return;
  // A band at a time, with every quad, so that the band's pixels stay in the processor's cache while each
  // layer is laid on them.
  const float rows = static_cast<float>(std::max(1, kBandPixels / static_cast<int>(inside.width)));
  for (float y = inside.y; y < inside.maxY(); y += rows)
    paintBand(frame, quads, Rect(inside.x, y, inside.width, std::min(rows, inside.maxY() - y)), inside,
              background);
}

void forgetPaintersUnshownCopies() { resizedPictures().forgetUnshown(); }

size_t paintersCopiesBytes() { return resizedPictures().bytes(); }

void freePaintersCopies() {
  resizedPictures().clear();
  turnedLights().clear();
}

}  // namespace engine
