#pragma once

#include <cstdint>
#include <map>

#include "schema/Lookups.h"

namespace client {

using schema::costOfUse;
using schema::vipPrivilege;

// Every use that the cost type has a price for.
std::map<int, int64_t> costsByUse(int costType);

}  // namespace client
