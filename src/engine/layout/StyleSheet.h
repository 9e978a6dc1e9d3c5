#pragma once

#include <optional>

#include "engine/layout/Element.h"
#include "engine/scene/Color.h"

namespace engine {

// The named styles and colours that one file defines, in front of those that it inherits.
class StyleSheet {
public:
  // The root and the inherited sheet must outlive it.
  StyleSheet(const Element& root, const StyleSheet* inherited);

  static bool isDefinition(const Element& element) {
    return element.tag == "style" || element.tag == "color";
  }

  // Where the element's attributes come from, the strongest first.
  std::vector<const Attributes*> cascade(const Element& element) const;
  // A name, "#rgb", "#rrggbb" or "#rrggbbaa".
  std::optional<Color> color(std::string_view text) const;

private:
  const Element* style(std::string_view name) const;
  void append(const Element& element, std::vector<const Attributes*>& cascade) const;

  const StyleSheet* _inherited;
  std::map<std::string_view, const Element*> _styles;
  std::map<std::string_view, Color> _colors;
};

}  // namespace engine
