/*
 * Measures and rasterises the characters of a single font and caches both results. `advance`
 * measures a character once at a large size and scales from there; `glyph` keeps coverage bitmaps
 * by character, size and outline, and builds an outlined one from the plain one. Both reach the
 * font through `faces`, which opens nothing until it is needed, and name the size they want at
 * each use, as one open font serves all sizes.
 */
#include "engine/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "base/Files.h"

namespace engine {
namespace {

constexpr auto kFontFile = "fonts/main.ttf";
constexpr int kMeasuringSize = 1000;
constexpr size_t kMaxGlyphBytes = 16 << 20;
// Sizes and outlines are told apart down to a quarter of a pixel.
constexpr int kStepsPerPixel = 4;
constexpr int kPointsPerInch = 72;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// 12.3 pixels become 49 steps, which stand for 12.25.
int inSteps(float pixels) { return static_cast<int>(std::lround(pixels * kStepsPerPixel)); }

Glyph rasterise(TTF_Font* font, char32_t character) {
  const SurfacePtr surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  // The surface starts at the font's ascent, or higher for a character that rises above it, and
  // left of the pen when `minX` is negative.
  Glyph glyph{std::min(minX, 0), -std::max(maxY, TTF_FontAscent(font)), surface->w, surface->h};
  glyph.coverage.resize(glyph.width * glyph.height);
  for (int y = 0; y < glyph.height; ++y) {
    // The pitch counts bytes and may exceed the width, hence the division by the 4 bytes of a
    // pixel. The top byte is alpha, which serves as the coverage.
    const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = 0; x < glyph.width; ++x) glyph.coverage[y * glyph.width + x] = row[x] >> 24;
  }
  return glyph;
}

// Stamps a soft-edged disc on every covered pixel. The font library's own outlines come in whole pixels
// only, and leave gaps where strokes overlap.
Glyph grown(const Glyph& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Glyph result{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
  result.coverage.resize(result.width * result.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full up to the radius, then fading over one pixel: with a radius of 1.5 it is 256 at a
      // distance of 1, 128 at 2 and nothing from 2.5 on.
      const auto weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      for (int y = 0; weight > 0 && y < glyph.height; ++y) {
        const uint8_t* from = glyph.coverage.data() + y * glyph.width;
        uint8_t* to = result.coverage.data() + (y + reach + dy) * result.width + reach + dx;
        for (int x = 0; x < glyph.width; ++x) {
          // Taking the greater value instead of the sum keeps overlapping discs within a byte.
          if (const int covered = from[x] * weight >> 8; covered > to[x]) to[x] = covered;
        }
      }
    }
  }
  return result;
}

}  // namespace

// The font file, opened once and set to the size of each glyph as it is drawn: opened again for each size, it
// would hold the file's tables once for each, some 200 KB apiece for a font of this many characters.
struct Typeface::Faces {
  Faces() { TTF_Init(); }
  ~Faces() {
    // Closed here because the member would otherwise outlive `TTF_Quit`.
    font.reset();
    TTF_Quit();
  }

  TTF_Font* at(int sizeInSteps) {
    // At 18 dots per inch a point is a quarter of a pixel, so steps can be passed as points: 49 of
    // them make 12.25 pixels.
    constexpr int kDpi = kPointsPerInch / kStepsPerPixel;
    const int wanted = std::max(sizeInSteps, kStepsPerPixel);
    if (!font) {
      const auto file = base::Files::Instance().fullPath(kFontFile);
      if (!file) throw base::FileError(kFontFile, "not found", base::FileError::Fault::Unreadable);
      font.reset(TTF_OpenFontDPI(file->c_str(), wanted, kDpi, kDpi));
      if (!font) throw base::FileError(*file, TTF_GetError());
      TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    } else if (wanted != size) {
      // Unknown until it succeeds.
      size = 0;
      if (TTF_SetFontSizeDPI(font.get(), wanted, kDpi, kDpi) != 0)
        throw base::FileError(kFontFile, TTF_GetError());
    }
    size = wanted;
    return font.get();
  }

  FontPtr font{nullptr, TTF_CloseFont};
  // 0 matches no request, since `at` asks for 4 or more, so a size change that failed is tried
  // again.
  int size = 0;
};

Typeface::Typeface() = default;
Typeface::~Typeface() = default;

Typeface::Faces& Typeface::faces() {
  if (!_faces) _faces = std::make_unique<Faces>();
  return *_faces;
}

float Typeface::advance(char32_t character, float fontSize) {
  if (character < U' ') return 0;
  auto found = _advances.find(character);
  if (found == _advances.end()) {
    int width = 0;
    TTF_GlyphMetrics32(faces().at(inSteps(kMeasuringSize)), character, nullptr, nullptr, nullptr, nullptr,
                       &width);
    // Kept per unit of size: 550 at the measuring size becomes 0.55, which gives 11 at font size
    // 20.
    found = _advances.emplace(character, static_cast<float>(width) / kMeasuringSize).first;
  }
  return found->second * fontSize;
}

const Glyph& Typeface::glyph(char32_t character, float pixelSize, float outline) {
  const int size = inSteps(pixelSize), growth = inSteps(outline);
  // The parts stay distinct while size and outline are each below 65536 steps, or 16384 pixels.
  const uint64_t key = uint64_t{character} << 32 | uint64_t(size) << 16 | uint64_t(growth);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  // The inner call returns a reference into the cache, so the outline is made from it at once,
  // before anything else is stored or cleared.
  Glyph made = growth > 0 ? grown(glyph(character, pixelSize, 0), static_cast<float>(growth) / kStepsPerPixel)
                          : rasterise(faces().at(size), character);
  _glyphBytes += made.coverage.size();
  if (_glyphBytes > kMaxGlyphBytes) {
    // This ends the life of references handed out earlier. The new glyph goes in afterwards and
    // alone makes up the count.
    _glyphs.clear();
    _glyphBytes = made.coverage.size();
  }
  return _glyphs.emplace(key, std::move(made)).first->second;
}

}  // namespace engine
