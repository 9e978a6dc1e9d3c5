#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace client {

// The price of the n-th use, from the first row of that cost type that covers it.
std::optional<int64_t> costOfUse(int costType, int use);
// Every use that the cost type has a price for.
std::map<int, int64_t> costsByUse(int costType);

// What a VIP privilege grants at that level; 0 without such a row or level.
int vipPrivilege(int privilegeId, int vipLevel);

}  // namespace client
