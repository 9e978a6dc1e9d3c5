/*
 * Turns markup into runs of text with one style each, in a single pass that never fails. A view of
 * the unread rest shrinks from the front as tokens are taken, and a stack holds the style of each
 * open element, starting from its parent's. Text is appended in the style on top. Broken markup is
 * not reported: unknown tags become text and bad values leave the inherited style.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kClose = "</>";
constexpr std::string_view kLessThan = "<lt/>";
constexpr double kMaxFontSize = 200;
constexpr double kMaxRgb = 0xFFFFFF;

std::optional<double> numberWithin(std::string_view text, double lowest, double highest) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as a negation so that "nan", which from_chars accepts, fails too. Characters after the
  // number are ignored: "20px" gives 20.
  if (result.ec != std::errc{} || !(value >= lowest && value <= highest)) return std::nullopt;
  return value;
}

// Reads markup from left to right, keeping the styles of the open elements on a stack.
class MarkupParser {
public:
  explicit MarkupParser(std::string_view markup) : _rest(markup) {}

  std::vector<MarkupRun> parse() {
    while (!_rest.empty()) step();
    return std::move(_runs);
  }

private:
  void step() {
    if (take("<font>")) return openFont();
    if (take("<color>")) return openColor();
    if (take("<n/>")) return append("\n");
    if (take(kLessThan)) return append("<");
    if (take(kClose)) return close();
    // The search starts at 1, so a "<" that opens no known token is itself taken as text and each
    // step uses up something.
    const auto literal = _rest.substr(0, _rest.find('<', 1));
    _rest.remove_prefix(literal.size());
    append(literal);
  }

  void openFont() {
    _open.push_back(_open.back());
    for (;;) {
      // The font name is consumed and dropped.
      if (takeValue("<fontname>")) continue;
      const auto size = takeValue("<fontsize>");
      if (!size) break;
      if (const auto points = numberWithin(*size, 1, kMaxFontSize)) {
        _open.back().fontSize = static_cast<float>(*points);
      }
    }
    if (!take("<color>")) return;
    openColor();
    // A colour element closed at once applies to the whole run: its style stays and the font's own
    // entry beneath it is removed. The stack goes from base, font, colour to base, colour, so the
    // one "</>" still to come closes the run.
    if (take(kClose)) _open.erase(_open.end() - 2);
  }

  void openColor() {
    _open.push_back(_open.back());
    // A missing or unreadable value leaves the inherited colour, but the element still counts as
    // open and needs its "</>".
    if (const auto rgb = numberWithin(takeValue("<value>").value_or(""), 0, kMaxRgb)) {
      _open.back().rgb = static_cast<uint32_t>(*rgb);
    }
  }

  void close() {
    // The base style is never popped, so append always finds one; a surplus "</>" simply vanishes.
    if (_open.size() > 1) _open.pop_back();
  }

  void append(std::string_view text) {
    const MarkupRun& style = _open.back();
    // Text in an unchanged style joins the last run, so "a<lt/>b" gives one run, "a<b".
    if (_runs.empty() || _runs.back().fontSize != style.fontSize || _runs.back().rgb != style.rgb) {
      _runs.push_back(style);
    }
    _runs.back().text += text;
  }

  bool take(std::string_view token) {
    if (!_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  std::optional<std::string_view> takeValue(std::string_view tag) {
    if (!take(tag)) return std::nullopt;
    const auto value = _rest.substr(0, _rest.find(kClose));
    // Without a closing tag the value is all that is left, and the minimum keeps the removal
    // within it.
    _rest.remove_prefix(std::min(_rest.size(), value.size() + kClose.size()));
    return value;
  }

  std::string_view _rest;
  std::vector<MarkupRun> _open{1};
  std::vector<MarkupRun> _runs;
};

}  // namespace

std::vector<MarkupRun> parseMarkup(std::string_view markup) { return MarkupParser(markup).parse(); }

std::string escapeMarkup(std::string_view text) {
  std::string escaped;
  // Working by bytes is enough, as no byte of a longer UTF-8 character equals "<".
  for (const char byte : text) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
  return escaped;
}

std::string plainText(std::string_view markup) {
  std::string text;
  for (const MarkupRun& run : parseMarkup(markup)) text += run.text;
  return text;
}

}  // namespace engine
