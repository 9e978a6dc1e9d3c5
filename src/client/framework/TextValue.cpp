/*
 * Reads a TextValue as text, number or object by testing which alternative its variant holds. The
 * conversions build on each other: a whole number may come from a real, a real from the text form,
 * and an object's text from its "toString" method through call(). A missing field or method gives
 * an absent value, not an error.
 */
#include "client/framework/TextValue.h"

#include "client/common/NumberHelp.h"

namespace client {
namespace {
using ObjectPointer = std::shared_ptr<const TextObject>;
constexpr double kLargestInteger = 9e18;
}  // namespace

// Copies of the value share this one constant object.
TextValue::TextValue(TextObject object) : _value(std::make_shared<const TextObject>(std::move(object))) {}

std::string TextValue::toString(std::string_view ifAbsent) const {
  if (const auto* text = std::get_if<std::string>(&_value)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&_value)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&_value)) return NumberHelp::toString(*real);
  return isAbsent() ? std::string(ifAbsent) : call("toString").toString(ifAbsent);
}

std::optional<int64_t> TextValue::toInteger() const {
  // Returned directly, since a detour through double would lose digits of large integers.
  if (const auto* integer = std::get_if<int64_t>(&_value)) return *integer;
  const auto real = toReal();
  // The bound lies just inside the int64_t range, beyond which the cast is undefined. NaN fails
  // the comparison too.
  if (real && std::abs(*real) < kLargestInteger) return static_cast<int64_t>(*real);
  return std::nullopt;
}

std::optional<double> TextValue::toReal() const {
  if (const auto* real = std::get_if<double>(&_value)) return *real;
  if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
  return NumberHelp::parse(toString());
}

TextValue TextValue::field(const std::string& name) const {
  const auto* object = std::get_if<ObjectPointer>(&_value);
  return object && (*object)->fields.contains(name) ? (*object)->fields.at(name) : TextValue();
}

TextValue TextValue::call(const std::string& method) const {
  const auto* object = std::get_if<ObjectPointer>(&_value);
  return object && (*object)->methods.contains(method) ? (*object)->methods.at(method)() : TextValue();
}

}  // namespace client
