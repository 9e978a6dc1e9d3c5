#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>

#include "base/Wake.h"

namespace shell {

// Carries values from one thread to another, in order.
template <class T>
class Mailbox {
public:
  // Wakes the main loop, which takes what came in its next frame.
  void put(T value) {
    {
      const std::scoped_lock lock(_mutex);
      _values.push_back(std::move(value));
    }
    base::wakeMainLoop();
  }

  std::optional<T> take() {
    const std::scoped_lock lock(_mutex);
    if (_values.empty()) return std::nullopt;
    std::optional<T> value = std::move(_values.front());
    _values.pop_front();
    return value;
  }

  // Whether any value that waits passes the test, which must not put.
  template <class Test>
  bool holdsAny(Test test) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_values, test);
  }

private:
  std::mutex _mutex;
  std::deque<T> _values;
};

}  // namespace shell
