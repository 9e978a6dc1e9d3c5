#pragma once

#include <stdexcept>

#include "engine/layout/Timelines.h"
#include "engine/scene/Node.h"

namespace engine {

// The root of the nodes that were built from one layout file.
class Layout : public Node {
public:
  explicit Layout(std::string file) : _file(std::move(file)) {}

  Timelines& timelines() { return _timelines; }

  // The node of that name. Unlike `find`, it throws when there is none of that class.
  template <class T = Node>
  T& get(std::string_view name) const {
    if (T* node = find<T>(name)) return *node;
    throw std::invalid_argument(_file + " has no node \"" + std::string(name) + "\" of the class asked for");
  }

private:
  std::string _file;
  Timelines _timelines{*this};
};

}  // namespace engine
