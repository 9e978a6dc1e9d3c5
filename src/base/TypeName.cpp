/*
 * Demangles a type's name and keeps what follows the last `::`.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace base {

std::string typeName(const std::type_info& type) {
  // The demangled text comes from malloc, hence free as the deleter. It is null on failure, and
  // the mangled name then serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace base
