/*
 * Collects the style and colour definitions directly under a root and resolves names against them,
 * then against the inherited sheet. cascade flattens an element and its styles into one list of
 * attribute sources, strongest first, which Properties searches in order. The maps hold views and
 * pointers into the elements and copy no attributes.
 */
#include "engine/layout/StyleSheet.h"

#include <ranges>

#include "engine/layout/Value.h"

namespace engine {

StyleSheet::StyleSheet(const Element& root, const StyleSheet* inherited) : _inherited(inherited) {
  for (const Element& element : root.children) {
    if (!isDefinition(element)) continue;
    const std::string& name = element.required("name");
    if (_styles.contains(name) && element.tag == "style")
      element.fail("the style " + name + " is defined twice");
    if (element.tag == "style") {
      _styles[name] = &element;
    } else if (const auto value = color(element.required("value"))) {
      _colors[name] = *value;
    } else {
      element.fail("the value is no colour");
    }
  }
}

const Element* StyleSheet::style(std::string_view name) const {
  const auto found = _styles.find(name);
  return found != _styles.end() ? found->second : _inherited ? _inherited->style(name) : nullptr;
}

// The style named after the tag comes last and is thus the weakest. The list has at least the
// element's own attributes.
std::vector<const Attributes*> StyleSheet::cascade(const Element& element) const {
  std::vector<const Attributes*> sources;
  append(element, sources);
  if (const Element* fallback = style(element.tag)) append(*fallback, sources);
  return sources;
}

// Adds an element, then the styles it names, each followed by its own. Later names are stronger:
// style="a b" yields the element, b, then a.
void StyleSheet::append(const Element& element, std::vector<const Attributes*>& cascade) const {
  constexpr size_t kLongestCascade = 64;
  // Stops endless recursion: a style that names itself adds one source per call until the limit is
  // passed.
  if (cascade.size() > kLongestCascade) element.fail("the style builds on itself");
  cascade.push_back(&element.attributes);
  const auto names = element.attributes.find("style");
  if (names == element.attributes.end()) return;
  const auto list = split(names->second, ' ');
  for (const std::string_view name : std::views::reverse(list)) {
    const Element* named = style(name);
    if (!named) element.fail("there is no style " + std::string(name));
    append(*named, cascade);
  }
}

std::optional<Color> StyleSheet::color(std::string_view text) const {
  if (text.starts_with('#')) {
    if (text.size() != 4) return Color::parse(text);
    // Doubles each digit, so "#f80" is parsed as "#ff8800".
    return Color::parse(std::string{'#', text[1], text[1], text[2], text[2], text[3], text[3]});
  }
  if (const auto found = _colors.find(text); found != _colors.end()) return found->second;
  return _inherited ? _inherited->color(text) : std::nullopt;
}

}  // namespace engine
