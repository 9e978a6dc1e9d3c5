#pragma once

#include <array>
#include <optional>

#include "engine/layout/LayoutBinding.h"

namespace client {

// The ticks of a list of choices, of which one at most is on. Choices count from 1, as in layouts.
template <int Count>
class ChoiceMarks {
public:
  // `marks` is the ticks' outlet pattern; choice k calls `callback` followed by k.
  void bind(engine::LayoutBinding& binding, const std::string& marks, const std::string& callback,
            std::function<void()> onChange = {}) {
    binding.outlets(marks, _marks);
    for (int choice = 1; choice <= Count; ++choice) {
      binding.on(callback + std::to_string(choice), [this, choice, onChange] {
        toggle(choice);
        if (onChange) onChange();
      });
    }
  }

  std::optional<int> chosen() const { return _chosen; }

  void toggle(int choice) {
    _chosen = _chosen == choice ? std::nullopt : std::optional(choice);
    for (int i = 0; i < Count; ++i) _marks[i]->setVisible(_chosen == i + 1);
  }

private:
  std::array<engine::Node*, Count> _marks{};
  std::optional<int> _chosen;
};

}  // namespace client
