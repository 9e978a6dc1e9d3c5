#pragma once

#include <string>
#include <string_view>

#include "base/Utf8.h"

namespace client {

// A payment method's name as its button shows it: the first eight characters, and " ..." for the rest.
inline std::string shortMethodName(std::string_view name) {
  constexpr size_t kShown = 8;
  if (base::utf8::length(name) <= kShown) return std::string(name);
  return std::string(base::utf8::prefix(name, kShown)) + " ...";
}

}  // namespace client
