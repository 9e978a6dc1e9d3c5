// The fuzzer's side of one target program: each program links exactly one target.
#include <cstdint>
#include <cstdlib>

#include "base/Log.h"
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Refused input is logged as warnings by the millions; a fault still shows.
  base::log::setConsoleLevel(base::log::Level::Error);
  if (fuzz::targets().size() != 1) fuzz::fail("a fuzz program must link exactly one target");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::targets().front().entry({reinterpret_cast<const char*>(data), size});
  return 0;
}
