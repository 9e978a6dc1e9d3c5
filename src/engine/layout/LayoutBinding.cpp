/*
 * Answers the loader's questions about one owner: where an outlet goes, which handler a callback
 * has, which document a name means. A name nobody registered is no error here, and the loader or
 * undelivered decides what to make of it.
 */
#include "engine/layout/LayoutBinding.h"

#include <algorithm>

namespace engine {

LayoutBinding& LayoutBinding::outlet(std::string_view name, Timelines*& field) {
  // The field's address is kept, so the field has to outlive the load.
  if (name == kTimelinesOutlet) _timelines = &field;
  return *this;
}

LayoutBinding& LayoutBinding::document(const LayoutBinding& other) {
  // This is a copy, so what is registered or delivered on either side later does not show on the
  // other.
  _documents.push_back(other);
  return *this;
}

const LayoutBinding* LayoutBinding::findDocument(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (name == _name) return this;
  const auto found = std::ranges::find(_documents, name, &LayoutBinding::_name);
  return found == _documents.end() ? nullptr : &*found;
}

bool LayoutBinding::deliver(std::string_view outlet, Node& node) const {
  const auto found = _outlets.find(outlet);
  if (found == _outlets.end()) return true;
  _delivered.emplace(outlet);
  return found->second(node);
}

std::vector<std::string> LayoutBinding::undelivered() const {
  std::vector<std::string> missing;
  for (const auto& [name, field] : _outlets) {
    if (!_delivered.contains(name)) missing.push_back(name);
  }
  return missing;
}

void LayoutBinding::deliver(Timelines& timelines) const {
  if (_timelines) *_timelines = &timelines;
}

LayoutBinding::Handler LayoutBinding::handler(std::string_view name) const {
  const auto found = _handlers.find(name);
  return found == _handlers.end() ? Handler() : found->second;
}

}  // namespace engine
