#pragma once

#include <memory>

namespace base {

// Tells whether an Owner still exists.
using Lifetime = std::weak_ptr<const void>;

// Anything that callbacks are registered for, or weak pointers point to. They die with it.
class Owner {
public:
  Owner() = default;
  // A copy is a new owner: it inherits none of the original's callbacks.
  Owner(const Owner&) {}
  Owner& operator=(const Owner&) { return *this; }

  Lifetime lifetime() const { return _alive; }

private:
  std::shared_ptr<const void> _alive = std::make_shared<char>();
};

}  // namespace base
