#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Service.h"

namespace engine {

// How much of each pixel a character covers. `left` and `top` lead from the pen, on the baseline, to
// the top left pixel, with y pointing down.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// The game's one font. Widths scale exactly with the size, so text breaks alike on every screen.
class Typeface : public base::Service<Typeface> {
public:
  Typeface();
  ~Typeface();

  float advance(char32_t character, float fontSize);
  // The character at a size in pixels, grown all round by `outline` pixels. Valid until the next call.
  const Glyph& glyph(char32_t character, float pixelSize, float outline);

private:
  struct Faces;
  Faces& faces();

  std::unique_ptr<Faces> _faces;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<uint64_t, Glyph> _glyphs;
  size_t _glyphBytes = 0;
};

}  // namespace engine
