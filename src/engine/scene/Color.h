/*
 * Holds a colour as four bytes, with arithmetic that runs in int and is clamped when the result is
 * built. Parsing, tinting and opacity changes all end in the same constructor, so none can wrap a
 * channel round.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Red, green, blue and opacity, each from 0 to 255.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue, int alpha = 255)
      : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

  // From 0xRRGGBB.
  static constexpr Color hex(uint32_t rgb) { return Color(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  // From "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> parse(std::string_view text);
  static Color mix(Color from, Color to, float share);

  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
  // The multiplier's own opacity is 255, so `a` stays as it was while the others shrink by it.
  constexpr Color premultiplied() const { return *this * Color(a, a, a); }
  // Division rounds down: 128 times 128 gives 64. White leaves a colour unchanged.
  constexpr Color operator*(Color o) const {
    return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255};
  }
  constexpr bool operator==(const Color&) const = default;

private:
  // Clamps before narrowing: 300 becomes 255, not 44.
  static constexpr uint8_t channel(int value) {
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
  }
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
}  // namespace colors

// How a picture meets what lies under it.
enum class Blend : uint8_t { Normal, Add };

}  // namespace engine
