#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Owner.h"

namespace base {

template <class Signature>
class Callback;

// A function that is called only while its owner lives: `{this, &Shop::refresh}` or `{this, [this] {…}}`.
// The function may leave out the arguments. An empty or orphaned callback gives a default result.
// Copies share one function, so what a call changes in its captures is there for the next call of any copy.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::derived_from<Owner> T, class Function>
  Callback(T* owner, Function function)
      : _owner(owner),
        _lifetime(_owner->lifetime()),
        _function(std::make_shared<Stored>(adapt(owner, std::move(function)))) {}

  explicit operator bool() const { return !_lifetime.expired(); }
  bool isOwnedBy(const Owner* owner) const { return _owner == owner && *this; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto function = _function;  // The call may replace or destroy this callback, but not its function.
    return (*function)(std::forward<Args>(args)...);
  }

private:
  using Stored = std::function<Result(Args...)>;

  template <class T, class Function>
  static Stored adapt(T* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return adapt(owner, std::bind_front(function, owner));
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { return Result(function()); };
    }
  }

  const Owner* _owner = nullptr;
  Lifetime _lifetime;
  std::shared_ptr<Stored> _function;
};

}  // namespace base
