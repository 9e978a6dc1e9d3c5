#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "base/Files.h"
#include "fuzz/Targets.h"
#include "support/base/Folders.h"

namespace fuzz {

// A file of the packed content, by its path below the content folder.
inline std::string packed(const std::filesystem::path& file) {
  return base::readFile(support::contentFolder() / file);
}

// Every packed file below the folder whose name ends so, and that is no larger than this, named after it.
inline std::vector<Seed> packedFiles(const std::filesystem::path& folder, std::string_view ending,
                                     uintmax_t largest = std::numeric_limits<uintmax_t>::max()) {
  std::vector<Seed> seeds;
  for (const auto& file : std::filesystem::recursive_directory_iterator(support::contentFolder() / folder)) {
    const std::string name = file.path().filename().string();
    if (file.is_regular_file() && name.ends_with(ending) && file.file_size() <= largest)
      seeds.emplace_back(name, base::readFile(file.path()));
  }
  std::ranges::sort(seeds);
  return seeds;
}

}  // namespace fuzz
