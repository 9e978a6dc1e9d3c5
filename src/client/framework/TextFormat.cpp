/*
 * Expands formats in one pass from left to right. Filler holds the unread rest of the format and
 * the number of the next argument, while Conversion parses one printf conversion and applies it to
 * a value. The functions at the end differ in whether fill() handles printf conversions and in the
 * callback that answers for a placeholder. The positional callback reads on in the same rest, so
 * it can take the conversion behind the closing brace.
 */
#include "client/framework/TextFormat.h"

#include <fmt/printf.h>

#include <charconv>

#include "base/Utf8.h"

namespace client::text_format {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNameCharacters =
    "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kWholeConversions = "diuoxXc";
constexpr std::string_view kRealConversions = "eEfgG";
// Width and precision stop at 99. In "%100d" the width has three digits, so read() refuses it and
// the text stays as written.
constexpr size_t kMaxWidthDigits = 2;

bool isOneOf(char letter, std::string_view letters) { return letters.find(letter) != std::string_view::npos; }

bool skip(std::string_view& text, char letter) {
  if (!text.starts_with(letter)) return false;
  text.remove_prefix(1);
  return true;
}

std::string_view take(std::string_view& text, size_t count) {
  const auto taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view takeWhile(std::string_view& text, std::string_view letters) {
  // When every character matches, the search gives npos, and substr() in take() cuts that down to
  // the whole text.
  return take(text, text.find_first_not_of(letters));
}

// Gives 0 for no digits and for more than an int holds, because from_chars leaves the number
// untouched when it fails.
int toNumber(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

// One printf conversion, without its percent sign.
struct Conversion {
  std::string_view flags;
  std::string_view width;
  std::optional<std::string_view> precision;
  char letter = 's';

  // Consumes the conversion, if the text begins with one.
  static std::optional<Conversion> read(std::string_view& text) {
    std::string_view rest = text;
    // Braced initializers run left to right, so flags are taken before the width: "05d" gives flag
    // "0" and width "5".
    Conversion conversion{takeWhile(rest, "-+ #0"), takeWhile(rest, kDigits)};
    if (skip(rest, '.')) conversion.precision = takeWhile(rest, kDigits);
    if (rest.empty() || conversion.width.size() > kMaxWidthDigits ||
        conversion.precision.value_or("").size() > kMaxWidthDigits) {
      return std::nullopt;
    }
    conversion.letter = take(rest, 1).front();
    if (conversion.letter != 's' && !conversion.isWhole() && !conversion.isReal()) return std::nullopt;
    // The caller's text moves on only here, so a refused conversion can still be copied as plain
    // text.
    text = rest;
    return conversion;
  }

  bool isWhole() const { return isOneOf(letter, kWholeConversions); }
  bool isReal() const { return isOneOf(letter, kRealConversions); }

  std::string apply(const TextValue& value) const {
    const std::string checked =
        fmt::format("%{}{}{}{}{}", flags, width, precision ? "." : "", precision.value_or(""), letter);
    // A value without a number form falls through to the text below: "%d" with "abc" prints "abc".
    if (const auto whole = isWhole() ? value.toInteger() : std::nullopt) return fmt::sprintf(checked, *whole);
    if (const auto real = isReal() ? value.toReal() : std::nullopt) return fmt::sprintf(checked, *real);

    std::string text = value.toString();
    if (letter == 's' && precision) text.resize(base::utf8::prefix(text, toNumber(*precision)).size());
    // The maximum keeps a text longer than the width from asking for a negative number of spaces.
    const std::string padding(std::max<int64_t>(0, toNumber(width) - std::ssize(text)), ' ');
    return isOneOf('-', flags) ? text + padding : padding + text;
  }
};

// Walks a format, and leaves what stands between "%{" and "}" to its caller.
class Filler {
public:
  Filler(std::string_view format, std::span<const TextValue> arguments)
      : _rest(format), _arguments(arguments) {}

  // `onPlaceholder` gives the text that replaces a placeholder, or nothing to leave it as it is.
  template <class OnPlaceholder>
  std::string fill(bool convert, OnPlaceholder onPlaceholder) {
    std::string text;
    while (text += take(_rest, _rest.find('%')), skip(_rest, '%')) {
      const size_t close = _rest.find('}');
      if (_rest.starts_with('{') && close != std::string_view::npos) {
        // The braces must be consumed before the callback runs, so that fillPositional() finds the
        // conversion at the start of the rest.
        const auto braces = take(_rest, close + 1);
        text += onPlaceholder(braces.substr(1, close - 1)).value_or(fmt::format("%{}", braces));
      } else if ((convert || _rest.starts_with("%{")) && skip(_rest, '%')) {
        text += '%';
      } else if (const auto conversion = convert ? Conversion::read(_rest) : std::nullopt) {
        text += conversion->apply(argument(_next++));
      } else {
        text += '%';
      }
    }
    return text;
  }

  std::optional<std::string> fillPositional(std::string_view placeholder) {
    const bool isJump = skip(placeholder, '-');
    const int position = toNumber(takeWhile(placeholder, kDigits));
    if (position == 0) return "";
    if (isJump) {
      // Only later conversions without a placeholder feel the jump: "%{-2}%s" prints argument 2,
      // and the next "%s" argument 3.
      _next = position;
      return "";
    }
    TextValue value = argument(position);
    if (skip(placeholder, '.')) {
      value = value.field(std::string(takeWhile(placeholder, kNameCharacters)));
    } else if (skip(placeholder, ':')) {
      value = value.call(std::string(takeWhile(placeholder, kNameCharacters)));
    }
    // In "%{1.name@none}5s" an absent field becomes "none" and prints as " none". An empty string
    // is not absent and keeps its place.
    if (value.isAbsent() && skip(placeholder, '@')) value = placeholder;
    // With no conversion behind the brace, the default one prints the value as text, without
    // padding.
    return Conversion::read(_rest).value_or(Conversion()).apply(value);
  }

private:
  // Positions count from 1, and callers must not pass less. One past the end gives an absent
  // value.
  TextValue argument(int64_t position) const {
    return position <= std::ssize(_arguments) ? _arguments[position - 1] : TextValue();
  }

  std::string_view _rest;
  std::span<const TextValue> _arguments;
  int64_t _next = 1;
};

}  // namespace

std::string plain(std::string_view format, std::span<const TextValue> arguments) {
  return Filler(format, arguments).fill(true, [](std::string_view) { return std::optional<std::string>(); });
}

std::string positional(std::string_view format, std::span<const TextValue> arguments) {
  Filler filler(format, arguments);
  return filler.fill(true, [&](std::string_view placeholder) { return filler.fillPositional(placeholder); });
}

std::string named(std::string_view format, std::span<const Variable> variables,
                  std::span<const TextValue> arguments) {
  // Without arguments a "%d" in the format stays as it is. If names repeat, the first variable
  // wins.
  return Filler(format, arguments).fill(!arguments.empty(), [&](std::string_view name) {
    const auto variable = std::ranges::find(variables, name, &Variable::name);
    return std::optional<std::string>(variable == variables.end() ? "nil" : variable->value.toString("nil"));
  });
}

}  // namespace client::text_format
