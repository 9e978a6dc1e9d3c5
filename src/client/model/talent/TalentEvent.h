/*
 * Keeps a list of listeners, each a function bound to its owner, beside the signal that calls
 * them. Each listener is itself the owner of its connection, so erasing it from the list is how
 * the remove methods work. Adding the same owner and function twice throws, which keeps a screen
 * from being told the same thing twice.
 */
#pragma once

#include <any>
#include <list>
#include <stdexcept>
#include <type_traits>

#include "base/Log.h"
#include "base/Signal.h"

namespace client {

// A named signal that takes each function of an owner only once.
template <class... Args>
class TalentEvent {
public:
  explicit TalentEvent(const char* name) : _name(name) {}

  template <class T, class Function>
  void add(T* owner, Function function) {
    // Emptied callbacks go first, so that they neither pile up nor stand in the way of the check
    // below.
    _listeners.remove_if([](const Listener& held) { return !held.callback; });
    for (const Listener& held : _listeners) {
      if (held.is(owner, function)) throw std::logic_error("the event has set before.");
    }
    Listener& added = _listeners.emplace_back();
    added.callback = {owner, function};
    added.function = function;
    _signal.connect(&added, added.callback);
    // Runs after the connection is made, so an event fired from here already reaches the new
    // listener.
    if (onAdded) onAdded();
  }

  void remove(const base::Owner* owner) {
    _listeners.remove_if([owner](const Listener& held) { return held.callback.isOwnedBy(owner); });
  }

  template <class Function>
  void remove(const base::Owner* owner, Function function) {
    _listeners.remove_if([&](const Listener& held) { return held.is(owner, function); });
  }

  void fire(Args... args) const {
    base::log::debug("EVENT {}", _name);
    _signal.emit(args...);
  }

  base::Callback<void()> onAdded;

private:
  struct Listener : base::Owner {
    // Methods are told apart by address, lambdas by type.
    template <class Function>
    bool is(const base::Owner* owner, const Function& other) const {
      const auto* own = std::any_cast<Function>(&function);
      if (!own || !callback.isOwnedBy(owner)) return false;
      // Two lambdas from the same expression count as equal for one owner, whatever they captured.
      if constexpr (std::is_class_v<Function>)
        return true;
      else
        return *own == other;
    }

    base::Callback<void(Args...)> callback;
    std::any function;
  };

  const char* _name;
  // A list, because the signal holds the address of each listener, which must not move when others
  // come or go.
  std::list<Listener> _listeners;
  base::Signal<Args...> _signal;
};

}  // namespace client
