#pragma once

#include <optional>

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/StyleSheet.h"

namespace engine {

class Properties;
class Value;

// Builds the nodes of one load, included layouts too, and binds them.
class LayoutBuilder {
public:
  LayoutBuilder(const LayoutBinding& owner, const StyleSheet& sharedStyles)
      : _owner(owner), _sharedStyles(sharedStyles) {}

  std::shared_ptr<Layout> load(const std::string& file, Size parent) const;
  NodePtr buildAlone(const Element& element) const;

private:
  // What an element inherits from those around it.
  struct Scope {
    const StyleSheet* styles = nullptr;
    // Null while nobody binds the file's document.
    const LayoutBinding* document = nullptr;
    Size parentSize;
    std::optional<int> priority;
    int includeDepth = 0;
  };
  // An outlet or a callback, with the binding that it belongs to, if any.
  struct Member {
    const LayoutBinding* binding;
    std::string name;
  };

  std::shared_ptr<Layout> buildFile(const std::string& file, Scope scope, std::optional<Size> size) const;
  NodePtr build(const Element& element, Scope scope) const;
  NodePtr include(Properties& properties, Scope scope) const;
  void addChild(Node& parent, const Element& element, const Scope& scope) const;
  void setUpTouch(Node& node, Properties& properties, const Scope& scope) const;
  void bind(Node& node, Properties& properties, const Scope& scope) const;
  void addTimeline(Layout& layout, const Element& element, const Scope& scope) const;
  void addToTimeline(Timeline& timeline, Layout& layout, const Element& element, const Scope& scope) const;
  Member member(const Value& key, const Scope& scope) const;

  const LayoutBinding& _owner;
  const StyleSheet& _sharedStyles;
};

}  // namespace engine
