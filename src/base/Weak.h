#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "base/Owner.h"

namespace base {

// A pointer that turns null when its target is destroyed. T may be a plain interface, as long as the
// object behind it is an Owner: `Weak<ShopListener> _view = this;`
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Owner> Weak(U* target)
      : _target(target), _lifetime(target ? target->Owner::lifetime() : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Weak(const Weak<U>& other)
      : _target(other.get()), _lifetime(other.lifetime()) {}

  T* get() const { return _lifetime.expired() ? nullptr : _target; }
  const Lifetime& lifetime() const { return _lifetime; }
  void reset() { *this = nullptr; }

  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = get()) return *target;
    throw std::logic_error("a weak pointer was used after its target had gone");
  }

private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

}  // namespace base
