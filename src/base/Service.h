#pragma once

#include <typeinfo>
#include <utility>

namespace base {

[[noreturn]] void throwMissingService(const std::type_info& type);

// An object of which there is one at a time. Whoever makes it owns it; `Instance()` only looks it up.
// A second one stands in for the first until it is destroyed.
template <class T>
class Service {
public:
  static T& Instance() {
    if (!_current) throwMissingService(typeid(T));
    return static_cast<T&>(*_current);
  }

  // Null while there is none.
  static T* find() { return static_cast<T*>(_current); }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

protected:
  Service() : _previous(std::exchange(_current, this)) {}
  ~Service() {
    Service** link = &_current;
    while (*link != this) link = &(*link)->_previous;
    *link = _previous;
  }

private:
  static inline Service* _current = nullptr;
  Service* _previous;
};

}  // namespace base
