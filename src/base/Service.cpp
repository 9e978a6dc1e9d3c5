/*
 * Raises the error for a lookup made while no instance of the service exists.
 */
#include "base/Service.h"

#include <stdexcept>

#include "base/TypeName.h"

namespace base {

void throwMissingService(const std::type_info& type) {
  throw std::logic_error("there is no " + typeName(type) + " at this time");
}

}  // namespace base
