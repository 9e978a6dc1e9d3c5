#pragma once

#include "engine/widget/Button.h"

namespace engine {

// Holds buttons, its items, which share its touch priority and its switch (`setTouchEnabled`).
class Menu : public Widget {
public:
  explicit Menu(Size size = {}) : Widget(size, {.priority = Button::kDefaultPriority}) {}

  void setTouchPriority(int priority) override {
    Widget::setTouchPriority(priority);
    for (const NodePtr& child : children()) {
      if (auto* item = dynamic_cast<Button*>(child.get())) item->setTouchPriority(priority);
    }
  }
};

}  // namespace engine
