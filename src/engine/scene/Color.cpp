/*
 * Reads colours from hex text and blends two of them channel by channel.
 */
#include "engine/scene/Color.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Digits must run to the very end, so "#12g456" is refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#11223380" gives 0x112233 after the shift, and opacity 0x80, or 128.
  return text.size() == 7 ? hex(value) : hex(value >> 8).withAlpha(static_cast<int>(value & 255));
}

Color Color::mix(Color from, Color to, float share) {
  const auto between = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
  return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

}  // namespace engine
