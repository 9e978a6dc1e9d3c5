#pragma once

#include "engine/scene/Node.h"

namespace engine {

// One place of a TableView, of that place's size. It keeps its children when it is used for another index.
class TableCell : public Node {
public:
  int index() const { return _index; }

  // The cell's child of that class, made with these arguments the first time: `cell.reuse<Row>().show(item)`.
  template <class T, class... Args>
  T& reuse(Args&&... args) {
    T* child = content<T>();
    return child ? *child : *add<T>(std::forward<Args>(args)...);
  }

  template <class T>
  T* content() const {
    for (const NodePtr& child : children()) {
      if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
  }

private:
  friend class TableView;

  int _index = 0;
};

}  // namespace engine
