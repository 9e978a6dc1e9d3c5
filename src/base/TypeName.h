#pragma once

#include <string>
#include <typeinfo>

namespace base {

// A class's name without its namespace, for the log.
std::string typeName(const std::type_info& type);

}  // namespace base
