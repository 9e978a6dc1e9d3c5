#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Service.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"

namespace engine {

class StyleSheet;

// Builds nodes from layout files (docs/layouts.md), each of which is parsed once.
// A fault in a file throws base::FileError, which names file and line.
class Layouts : public base::Service<Layouts> {
public:
  using Translator = base::Callback<std::string(const std::string& key)>;

  Layouts();
  ~Layouts();

  // Gives the texts of "@key"; without one, the key shows.
  void setTranslator(Translator translator) { _translator = std::move(translator); }
  std::string translate(const std::string& key) const { return _translator ? _translator(key) : key; }

  std::shared_ptr<Layout> load(const std::string& file, const LayoutBinding& binding);
  // As above, with the root's parent of that size in place of the screen: for a layout laid out within a part
  // of the screen. Lengths of the screen (`vw`, `vh`, `screen`) still mean the screen.
  std::shared_ptr<Layout> load(const std::string& file, const LayoutBinding& binding, Size parent);
  std::shared_ptr<Layout> load(const std::string& file);

  // One element by itself, for code that wants a node in a shared style.
  template <class T>
  std::shared_ptr<T> create(std::string tag, Attributes attributes) {
    const Element element{std::move(tag), std::move(attributes), {}, "(code)"};
    auto node = std::dynamic_pointer_cast<T>(build(element));
    if (!node) element.fail("<" + element.tag + "> is not of the class asked for");
    return node;
  }

  const Element& parsed(const std::string& file);
  const StyleSheet& sharedStyles();

private:
  NodePtr build(const Element& element);

  Translator _translator;
  std::map<std::string, Element> _parsed;
  std::unique_ptr<StyleSheet> _sharedStyles;
};

}  // namespace engine
