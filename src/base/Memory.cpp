/*
 * Multiplies Linux's count of resident pages by the page size; an unreadable file gives 0.
 */
#include "base/Memory.h"

#include <unistd.h>

#include <fstream>

namespace base {

int64_t residentKilobytes() {
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace base
