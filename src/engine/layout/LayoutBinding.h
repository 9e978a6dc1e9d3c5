#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Weak.h"
#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

namespace engine {

class Timelines;

// What one owner wants of a layout: its fields for the outlets, and its handlers for the callbacks.
// It is needed only during the load. Registering a name again replaces it.
class LayoutBinding {
public:
  // Gets the button or edit box that calls; from a timeline, the layout's root.
  using Handler = base::Callback<void(Node& sender)>;
  static constexpr std::string_view kTimelinesOutlet = "mAnimationManager";

  // The handlers die with `owner`. `name` says which document it stands for.
  explicit LayoutBinding(base::Owner& owner, std::string name = {}) : _owner(owner), _name(std::move(name)) {}

  const std::string& name() const { return _name; }

  // From now on, the load fails with the layout's file and line when an outlet asked for is not in it.
  LayoutBinding& requireEveryOutlet() {
    _requiresEveryOutlet = true;
    return *this;
  }
  bool requiresEveryOutlet() const { return _requiresEveryOutlet; }
  // The outlets asked for that no node of the layout has filled.
  std::vector<std::string> undelivered() const;

  template <std::derived_from<Node> T>
  LayoutBinding& outlet(std::string name, T*& field) {
    return receive<T>(std::move(name), [&field](T& node) { field = &node; });
  }
  template <std::derived_from<Node> T>
  LayoutBinding& outlet(std::string name, base::Weak<T>& field) {
    return receive<T>(std::move(name), [&field](T& node) { field = &node; });
  }
  // The name is `kTimelinesOutlet`.
  LayoutBinding& outlet(std::string_view name, Timelines*& field);

  // Fills the fields from the outlets whose "{i}" counts from 1.
  template <class Field, size_t Count>
  LayoutBinding& outlets(const std::string& pattern, std::array<Field, Count>& fields) {
    for (size_t i = 0; i < Count; ++i) outlet(numbered(pattern, i + 1), fields[i]);
    return *this;
  }

  template <std::derived_from<Node> T, class Receiver>
  LayoutBinding& receive(std::string name, Receiver receiver) {
    _outlets[std::move(name)] = [receiver](Node& node) {
      T* typed = dynamic_cast<T*>(&node);
      if (typed) receiver(*typed);
      return typed != nullptr;
    };
    return *this;
  }

  // A handler takes the sender, or nothing.
  template <class Function>
  LayoutBinding& on(std::string name, Function function) {
    return on(std::move(name), &_owner, std::move(function));
  }
  template <class T, class Function>
  LayoutBinding& on(std::string name, T* owner, Function function) {
    _handlers[std::move(name)] = Handler(owner, std::move(function));
    return *this;
  }

  // Lets `other` bind the document of its name, such as an included layout's.
  LayoutBinding& document(const LayoutBinding& other);

  // For the loader. `deliver` gives false when the node is not of the field's class.
  const LayoutBinding* findDocument(std::string_view name) const;
  bool deliver(std::string_view outlet, Node& node) const;
  void deliver(Timelines& timelines) const;
  Handler handler(std::string_view name) const;

private:
  base::Owner& _owner;
  std::string _name;
  std::map<std::string, std::function<bool(Node&)>, std::less<>> _outlets;
  std::map<std::string, Handler, std::less<>> _handlers;
  Timelines** _timelines = nullptr;
  std::vector<LayoutBinding> _documents;
  bool _requiresEveryOutlet = false;
  mutable std::set<std::string, std::less<>> _delivered;
};

}  // namespace engine
