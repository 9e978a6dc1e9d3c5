/*
 * Splits marked-up text into coloured runs and, the other way round, encodes text so that its
 * braces and commas are not taken for markup. Parsing looks for the delimiters in the raw text and
 * unescapes the words only once they are cut out, which keeps escaped characters from acting as
 * delimiters.
 */
#include "client/common/ColourText.h"

#include <charconv>
#include <cmath>

#include "client/common/NumberHelp.h"

namespace client {
namespace {

// An escaped character is kEscape followed by the code that stands at its place in kSpecials.
constexpr char kEscape = '\x1b';
constexpr std::string_view kSpecials = "{},\x1b";
// Matched to kSpecials by index: an open brace is written as the escape and 'o', a comma as the
// escape and 's'. A code must not itself be one of the specials, or escaped text would again
// contain a delimiter.
constexpr std::string_view kCodes = "ocse";
constexpr auto npos = std::string_view::npos;

std::string unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape at the very end, or before a character that is no code, is kept as it stands.
    const size_t code = text[i] == kEscape && i + 1 < text.size() ? kCodes.find(text[i + 1]) : npos;
    plain += code == npos ? text[i] : kSpecials[code];
    if (code != npos) ++i;
  }
  return plain;
}

// Decimal, or hexadecimal after "0x".
uint32_t colourOf(std::string_view number) {
  constexpr double kWhite = 0xffffff;
  const size_t digits = number.find_first_not_of(' ');
  if (digits != npos && number.substr(digits).starts_with("0x")) {
    uint32_t rgb = 0;
    // from_chars does not take the "0x" itself, so reading starts behind it. On failure, or a
    // value beyond 32 bits, rgb keeps its 0.
    std::from_chars(number.data() + digits + 2, number.data() + number.size(), rgb, 16);
    return rgb;
  }
  return static_cast<uint32_t>(std::clamp(std::floor(NumberHelp::toNumber(number) + 0.5), 0.0, kWhite));
}

}  // namespace

std::vector<ColourSegment> parseColourText(std::string_view text, uint32_t defaultRgb) {
  std::vector<ColourSegment> segments;
  const auto add = [&](std::string_view words, uint32_t rgb) {
    if (!words.empty()) segments.push_back({unescape(words), rgb});
  };
  while (true) {
    const size_t open = text.find('{');
    // Without an open brace the search starts at npos and finds nothing, so one test covers both
    // missing braces. An unclosed brace thus stays in the text as plain words.
    const size_t close = text.find('}', open);
    if (close == npos) break;
    add(text.substr(0, open), defaultRgb);
    const auto braced = text.substr(open + 1, close - open - 1);
    if (const size_t comma = braced.find(','); comma != npos) {
      const auto rest = braced.substr(comma + 1);
      // Whatever follows a second comma is ignored: "a{b,255,x}c" gives a, b and c, with only b in
      // colour 255.
      add(braced.substr(0, comma), colourOf(rest.substr(0, rest.find(','))));
    }
    text.remove_prefix(close + 1);
  }
  add(text, defaultRgb);
  return segments;
}

std::string escapeColourText(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (const size_t code = kSpecials.find(character); code != npos) {
      escaped += {kEscape, kCodes[code]};
    } else {
      escaped += character;
    }
  }
  return escaped;
}

}  // namespace client
