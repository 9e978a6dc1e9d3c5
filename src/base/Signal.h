#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Errors.h"

namespace base {

// Callbacks that are called in the order in which they were connected. While it is emitted the list may
// change, and the signal itself may be destroyed: a callback removed meanwhile is not called, and one added
// meanwhile waits for the next time. An exception ends only the callback that threw it.
template <class... Args>
class Signal {
public:
  using Slot = Callback<void(Args...)>;

  void connect(Slot slot) {
    std::erase_if(_slots, [](const auto& held) { return !*held; });
    _slots.push_back(std::make_shared<Slot>(std::move(slot)));
  }

  template <class T, class Function>
  void connect(T* owner, Function function) {
    connect(Slot(owner, std::move(function)));
  }

  // Removes every callback of the owner, and gives the positions at which they stood.
  std::vector<size_t> disconnect(const Owner* owner) {
    std::vector<size_t> positions;
    for (size_t position = _slots.size(); position-- > 0;) {
      if (!_slots[position]->isOwnedBy(owner)) continue;
      _slots.erase(_slots.begin() + position);
      positions.push_back(position);
    }
    return positions;
  }

  void clear() { _slots.clear(); }
  bool empty() const {
    return std::ranges::none_of(_slots, [](const auto& held) { return bool(*held); });
  }

  void emit(Args... args) const {
    const std::vector<std::weak_ptr<Slot>> connected(_slots.begin(), _slots.end());
    for (const auto& entry : connected) {
      if (const auto slot = entry.lock()) guarded([&] { (*slot)(args...); });
    }
  }

private:
  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace base
