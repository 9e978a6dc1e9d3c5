#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "base/Service.h"
#include "base/Signal.h"

namespace engine {

// Posted when the window is minimised, and when it is restored.
inline constexpr char kEnterBackground[] = "APP_ENTER_BACKGROUND";
inline constexpr char kEnterForeground[] = "APP_ENTER_FOREGROUND";
// The window took another size. Until `Director::refit`, the screen keeps its own and is letterboxed.
inline constexpr char kWindowResized[] = "WINDOW_RESIZED";

// Broadcasts without data, by name or by number, to observers in the order in which they registered.
class NotificationCenter : public base::Service<NotificationCenter> {
public:
  struct Topic {
    Topic(const char* name) : key(name) {}
    Topic(std::string name) : key(std::move(name)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Topic(Enum number) : key(static_cast<int>(number)) {}

    std::variant<int, std::string> key;
  };

  template <class T, class Function>
  void observe(const Topic& topic, T* owner, Function function) {
    add(topic, {owner, std::move(function)});
  }
  void unobserve(const Topic& topic, const base::Owner* owner);
  void unobserveAll(const base::Owner* owner);
  void post(const Topic& topic);

private:
  void add(const Topic& topic, base::Callback<void()> observer);

  std::map<std::variant<int, std::string>, base::Signal<>> _observers;
};

inline NotificationCenter& notifications() { return NotificationCenter::Instance(); }

}  // namespace engine
