#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The simple markup of RichText: "{words,colour}" gives the words a colour of their own.
namespace client {

struct ColourSegment {
  std::string text;
  uint32_t rgb = 0;

  bool operator==(const ColourSegment&) const = default;
};

inline constexpr uint32_t kDefaultTextColour = 0xffffff;

// Braces without a comma are dropped with what they hold; a colour that is no number is black.
std::vector<ColourSegment> parseColourText(std::string_view text, uint32_t defaultRgb = kDefaultTextColour);

// Makes text safe to insert, inside braces or outside: parsing gives it back exactly as it was.
std::string escapeColourText(std::string_view text);

}  // namespace client
