/*
 * Turns numbers into text for labels and text back into numbers, where a failed parse is an empty
 * optional rather than an error.
 */
#include "client/common/NumberHelp.h"

#include <charconv>

#include "client/framework/Localization.h"

namespace client::NumberHelp {

std::string toString(double n) { return fmt::format("{:.14g}", n); }

std::string autoCountString(int64_t n, int decimals, int64_t unit, std::string_view unitKey) {
  if (n < unit) return std::to_string(n);
  // A whole multiple of the unit drops its decimals: with one decimal asked for, 30000 gives "3"
  // and 25000 gives "2.5" before the unit's text.
  return fmt::format("{:.{}f}{}", static_cast<double>(n) / unit, n % unit == 0 ? 0 : decimals, _tr(unitKey));
}

std::string formatNumberThousands(int64_t n) {
  std::string text = std::to_string(n);
  // Keeps a comma from landing right behind a minus sign: -123456 becomes "-123,456".
  const int firstDigit = n < 0 ? 1 : 0;
  for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) text.insert(place, 1, ',');
  return text;
}

std::string shownFigure(int64_t n, int64_t least, int64_t most) {
  // std::clamp requires ordered bounds, so an upper bound below the lower one is raised to it.
  return std::to_string(std::clamp(n, least, std::max(least, most)));
}

std::optional<double> parse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  double number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Trailing characters make the text no number, as in "12abc". from_chars also accepts "inf" and
  // "nan", which the last test turns away.
  if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

}  // namespace client::NumberHelp
