#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace client {

struct TextObject;

// A value on its way into a text: absent, a number, a text, or an object whose parts a format can name.
class TextValue {
public:
  TextValue() = default;
  TextValue(bool value) : TextValue(value ? TextValue("true") : TextValue()) {}
  TextValue(std::integral auto value) : _value(static_cast<int64_t>(value)) {}
  TextValue(std::floating_point auto value) : _value(static_cast<double>(value)) {}
  TextValue(const char* text) : _value(std::string(text)) {}
  TextValue(std::string text) : _value(std::move(text)) {}
  TextValue(std::string_view text) : _value(std::string(text)) {}
  TextValue(TextObject object);
  template <class T>
  TextValue(const std::optional<T>& value) : TextValue(value ? TextValue(*value) : TextValue()) {}

  bool isAbsent() const { return _value.index() == 0; }
  std::string toString(std::string_view ifAbsent = "(nil)") const;
  // Numbers, and texts that spell one. A whole number drops the fraction.
  std::optional<int64_t> toInteger() const;
  std::optional<double> toReal() const;

  TextValue field(const std::string& name) const;
  TextValue call(const std::string& method) const;

private:
  std::variant<std::monostate, int64_t, double, std::string, std::shared_ptr<const TextObject>> _value;
};

// What "%{1.name}s" and "%{1:getName}s" read. Its method "toString" is its text form.
struct TextObject {
  std::map<std::string, TextValue> fields;
  std::map<std::string, std::function<TextValue()>> methods;
};

}  // namespace client
