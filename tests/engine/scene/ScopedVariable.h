/*
 * Swaps an environment variable's value on construction and puts the former state back on
 * destruction, be it a value or unset.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for a while.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* former = getenv(name)) _former = former;
    set(value);
  }
  ~ScopedVariable() { set(_former ? _former->c_str() : nullptr); }

private:
  void set(const char* value) { value ? setenv(_name, value, true) : unsetenv(_name); }

  // Only the pointer is kept, so the name must outlive this object.
  const char* _name;
  std::optional<std::string> _former;
};
