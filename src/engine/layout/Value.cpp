/*
 * Parses attribute text on demand. A Value is a view of the text plus the element and styles it
 * needs, and each reader either returns a result or ends in fail, which names the attribute. The
 * compound readers build on the simple ones: size uses point, point uses length, and length takes
 * its numbers one by one from the front.
 */
#include "engine/layout/Value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/layout/Layouts.h"
#include "engine/layout/StyleSheet.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Leaves rest untouched when the token is not there, so calls can be chained to try several
// tokens.
bool take(std::string_view& rest, std::string_view token) {
  if (!rest.starts_with(token)) return false;
  rest.remove_prefix(token.size());
  return true;
}

}  // namespace

// Trims spaces only, and drops parts that are blank: "a;; b " at ';' gives "a" and "b". The
// results point into the given text, which must outlive them; readKey relies on this.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const std::string_view part = text.substr(0, text.find(separator));
    // The last part has no separator after it, so the count is capped at what is left.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    const size_t first = part.find_first_not_of(' ');
    if (first != part.npos) parts.push_back(part.substr(first, part.find_last_not_of(' ') + 1 - first));
  }
  return parts;
}

void Value::fail(std::string_view expected) const {
  _element->fail(fmt::format("\"{}\" in {} should be {}", _text, _attribute, expected));
}

std::vector<Value> Value::parts(char separator) const {
  std::vector<Value> values;
  for (const std::string_view text : split(_text, separator)) values.push_back(part(text));
  return values;
}

std::string Value::text() const {
  std::string_view rest = _text;
  // "@title" is translated, while "@@home" is an escape and yields the plain text "@home".
  if (take(rest, "@") && !rest.starts_with('@')) return Layouts::Instance().translate(std::string(rest));
  std::string text(rest);
  for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

bool Value::flag() const { return choice<bool>({{"true", true}, {"false", false}}); }

float Value::takeNumber(std::string_view& rest) const {
  // from_chars takes no leading plus, which sums such as "50%+20" contain.
  take(rest, "+");
  float value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // from_chars also accepts "inf" and "nan", hence the check for finite values.
  if (error != std::errc{} || !std::isfinite(value)) fail("a number");
  rest.remove_prefix(end - rest.data());
  return value;
}

float Value::number() const {
  std::string_view rest = _text;
  const float value = takeNumber(rest);
  // Refuses leftovers, so "12px" is an error and not 12.
  if (!rest.empty()) fail("a number");
  return value;
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Value::integer() const { return static_cast<int>(std::lround(number())); }

Vec2 Value::pair() const {
  const auto numbers = parts();
  if (numbers.empty() || numbers.size() > 2) fail("one or two numbers");
  // With a single number, front and back are the same part.
  return {numbers.front().number(), numbers.back().number()};
}

Color Value::color() const {
  const auto value = _styles->color(_text);
  if (!value) fail("a colour");
  return *value;
}

Vec2 Value::anchor() const {
  using namespace anchor;
  // A blank marks a pair such as "0.5 1"; a single word has to be one of the names below.
  if (_text.find(' ') != _text.npos) return pair();
  return choice<Vec2>({{"center", kCenter},
                       {"left", kLeft},
                       {"right", kRight},
                       {"top", kTop},
                       {"bottom", kBottom},
                       {"top-left", kTopLeft},
                       {"top-right", kTopRight},
                       {"bottom-left", kBottomLeft},
                       {"bottom-right", kBottomRight}});
}

// Adds up terms written without blanks: "50%-20" with a parent of 400 is 200 - 20 = 180. A plain
// number counts against 100, which leaves it unchanged. The loop body runs at least once, so empty
// text fails in takeNumber.
float Value::length(float parent) const {
  float sum = 0;
  std::string_view rest = _text;
  do {
    const float term = takeNumber(rest);
    const float whole = take(rest, "%")    ? parent
                        : take(rest, "vw") ? screenSize().width
                        : take(rest, "vh") ? screenSize().height
                                           : 100;
    sum += term * (whole / 100);
  } while (!rest.empty());
  return sum;
}

Vec2 Value::point(Size parent) const {
  const auto lengths = parts();
  if (lengths.size() != 2) fail("two lengths");
  return {lengths[0].length(parent.width), lengths[1].length(parent.height)};
}

Size Value::size(Size parent) const {
  if (_text == "screen") return screenSize();
  if (_text == "parent") return parent;
  const Vec2 extent = point(parent);
  return {extent.x, extent.y};
}

}  // namespace engine
