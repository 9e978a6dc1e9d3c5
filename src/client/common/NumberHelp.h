#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace client::NumberHelp {

template <class Number>
constexpr Number greateThanZero(Number n) {
  return std::max<Number>(n, 0);
}

// Without a needless fraction: "3", "2.5".
std::string toString(double n);
// From the unit up, in units, followed by the unit's text: 25000 with one decimal is "2.5万".
std::string autoCountString(int64_t n, int decimals = 0, int64_t unit = 10000,
                            std::string_view unitKey = "wan");
// "1,234,567"
std::string formatNumberThousands(int64_t n);
// A figure of the server's as a label holds it: one beyond what the game knows (a negative amount, a level
// past the last) shows as the nearest bound.
constexpr int64_t kWidestShown = 999'999'999;
std::string shownFigure(int64_t n, int64_t least = 0, int64_t most = kWidestShown);

// The number that the whole text spells, blanks around it aside.
std::optional<double> parse(std::string_view text);
// Whatever is not a number counts as 0.
inline double toNumber(std::string_view text) { return parse(text).value_or(0); }

}  // namespace client::NumberHelp
