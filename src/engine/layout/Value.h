#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

namespace engine {

struct Element;
class StyleSheet;

// The parts that are not empty, without the blanks around them.
std::vector<std::string_view> split(std::string_view text, char separator);

// The value of one attribute, or a part of it. Reading it as what it is not fails with the element's place.
class Value {
public:
  Value(std::string_view attribute, std::string_view text, const Element& element, const StyleSheet& styles)
      : _attribute(attribute), _text(text), _element(&element), _styles(&styles) {}

  std::string_view raw() const { return _text; }
  std::string string() const { return std::string(_text); }
  Value part(std::string_view text) const { return {_attribute, text, *_element, *_styles}; }
  std::vector<Value> parts(char separator = ' ') const;

  // With "@key" translated and "\n" made a line break.
  std::string text() const;
  bool flag() const;
  float number() const;
  int integer() const;
  // Two numbers, or one for both.
  Vec2 pair() const;
  Color color() const;
  Vec2 anchor() const;
  // These are sums of points and of shares of the parent or the screen.
  float length(float parent) const;
  Vec2 point(Size parent) const;
  Size size(Size parent) const;

  template <class T>
  T choice(std::initializer_list<std::pair<std::string_view, T>> words) const {
    std::string expected;
    for (const auto& [word, meaning] : words) {
      if (word == _text) return meaning;
      expected += (expected.empty() ? "one of " : ", ") + std::string(word);
    }
    fail(expected);
  }

  [[noreturn]] void fail(std::string_view expected) const;

private:
  float takeNumber(std::string_view& rest) const;

  std::string_view _attribute;
  std::string_view _text;
  const Element* _element;
  const StyleSheet* _styles;
};

}  // namespace engine
