/*
 * Answers questions about one element's attributes from a cascade that is worked out once, on
 * construction, with the element's own attributes first and its styles after them. Every lookup
 * goes through find, which takes the first match and records the element's own names that were
 * asked for. rejectUnknown compares that record with the element, so it must run after all readers
 * are done.
 */
#include "engine/layout/Properties.h"

#include <algorithm>

#include "engine/layout/StyleSheet.h"

namespace engine {

Properties::Properties(const Element& element, const StyleSheet& styles, Size parentSize)
    : _element(element), _styles(styles), _parentSize(parentSize), _cascade(styles.cascade(element)) {}

// The first source wins: a gap of 4 on the element hides a gap of 10 in its style. Sources past
// the given count are not searched; 1 means the element alone, which cascade puts first.
std::optional<Value> Properties::find(std::string_view attribute, size_t sources) {
  for (size_t i = 0; i < sources; ++i) {
    const auto found = _cascade[i]->find(attribute);
    if (found == _cascade[i]->end()) continue;
    // Keeps the map's key and not the argument, whose text may be gone by the time rejectUnknown
    // reads the views.
    if (i == 0) _asked.push_back(found->first);
    // Carries this element even for a value from a style, so errors point to where the style is
    // used.
    return Value(found->first, found->second, _element, _styles);
  }
  return std::nullopt;
}

std::optional<Value> Properties::operator[](std::string_view attribute) {
  return find(attribute, _cascade.size());
}

std::optional<Value> Properties::own(std::string_view attribute) { return find(attribute, 1); }

Value Properties::required(std::string_view attribute) {
  const auto value = (*this)[attribute];
  if (!value) _element.fail("<" + _element.tag + "> needs " + std::string(attribute));
  return *value;
}

std::string Properties::string(std::string_view attribute) {
  const auto value = (*this)[attribute];
  return value ? value->string() : "";
}

std::string Properties::text(std::string_view attribute) {
  const auto value = (*this)[attribute];
  return value ? value->text() : "";
}

float Properties::number(std::string_view attribute, float fallback) {
  const auto value = (*this)[attribute];
  return value ? value->number() : fallback;
}

bool Properties::flag(std::string_view attribute, bool fallback) {
  const auto value = (*this)[attribute];
  return value ? value->flag() : fallback;
}

std::optional<Size> Properties::size() {
  const auto value = (*this)["size"];
  return value ? std::optional(value->size(_parentSize)) : std::nullopt;
}

// Attributes that come from styles are not checked, so a style may hold some that only part of its
// users read.
void Properties::rejectUnknown() const {
  for (const auto& [name, _] : _element.attributes) {
    if (std::ranges::find(_asked, name) == _asked.end())
      _element.fail("<" + _element.tag + "> takes no " + name);
  }
}

}  // namespace engine
