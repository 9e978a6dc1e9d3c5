/*
 * Maps each topic, a number or a name, to a signal of its own; `post` and `unobserve` add an empty
 * signal for a topic not seen before.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

void NotificationCenter::add(const Topic& topic, base::Callback<void()> observer) {
  _observers[topic.key].connect(std::move(observer));
}

void NotificationCenter::unobserve(const Topic& topic, const base::Owner* owner) {
  _observers[topic.key].disconnect(owner);
}

void NotificationCenter::unobserveAll(const base::Owner* owner) {
  for (auto& [key, observers] : _observers) observers.disconnect(owner);
}

void NotificationCenter::post(const Topic& topic) { _observers[topic.key].emit(); }

}  // namespace engine
