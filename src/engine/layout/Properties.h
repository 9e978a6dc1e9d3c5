#pragma once

#include <optional>

#include "engine/layout/Element.h"
#include "engine/layout/Value.h"

namespace engine {

// The attributes of one element together with its styles'. It notes which are asked for, to catch misspelt
// ones.
class Properties {
public:
  Properties(const Element& element, const StyleSheet& styles, Size parentSize);

  const Element& element() const { return _element; }
  Size parentSize() const { return _parentSize; }

  std::optional<Value> operator[](std::string_view attribute);
  // Not from a style.
  std::optional<Value> own(std::string_view attribute);
  Value required(std::string_view attribute);

  // Empty, or the fallback, when absent.
  std::string string(std::string_view attribute);
  std::string text(std::string_view attribute);
  float number(std::string_view attribute, float fallback);
  bool flag(std::string_view attribute, bool fallback = false);
  std::optional<Size> size();

  // Fails on an attribute of the element itself that nobody has asked for.
  void rejectUnknown() const;

private:
  std::optional<Value> find(std::string_view attribute, size_t sources);

  const Element& _element;
  const StyleSheet& _styles;
  Size _parentSize;
  std::vector<const Attributes*> _cascade;
  std::vector<std::string_view> _asked{"style"};
};

}  // namespace engine
