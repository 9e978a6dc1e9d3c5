#pragma once

#include <cstdint>

namespace base {

// How much of this process is in physical memory; 0 where the system does not tell.
int64_t residentKilobytes();

}  // namespace base
