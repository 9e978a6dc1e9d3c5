#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "support/base/Folders.h"

namespace fuzz {

// A folder for the whole run, where each input is written as the file that a reader opens.
inline const std::filesystem::path& scratchFolder() {
  static const support::TempFolder folder;
  return folder.path();
}

inline std::filesystem::path writeScratch(const std::filesystem::path& name, std::string_view bytes) {
  const auto file = scratchFolder() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
  return file;
}

}  // namespace fuzz
