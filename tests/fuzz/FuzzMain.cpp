// The fuzzer's side of one target program: each program links exactly one target. Run with
// --write-seeds=DIR, it writes the seeds that the target makes from the packed content into DIR and ends.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "base/Log.h"
#include "fuzz/Targets.h"

namespace {

void writeSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : fuzz::contentSeeds(fuzz::targets().front())) {
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Refused input is logged as warnings by the millions; a fault still shows.
  base::log::setConsoleLevel(base::log::Level::Error);
  if (fuzz::targets().size() != 1) fuzz::fail("a fuzz program must link exactly one target");
  const fuzz::Target& target = fuzz::targets().front();
  constexpr std::string_view kWriteSeeds = "--write-seeds=";
  for (int i = 1; i < *argc; ++i) {
    if (const std::string_view argument = (*argv)[i]; argument.starts_with(kWriteSeeds)) {
      // Some seeds are made from the world that the preparation builds.
      if (target.seeder) fuzz::prepare(target);
      writeSeeds(argument.substr(kWriteSeeds.size()));
      std::exit(0);
    }
  }
  fuzz::prepare(target);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::targets().front().entry({reinterpret_cast<const char*>(data), size});
  return 0;
}
