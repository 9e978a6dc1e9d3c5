#pragma once

#include <filesystem>
#include <fstream>
#include <string>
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

// A data folder for the run whose img/fuzzed/ holds a packed picture that the seeds name there: its .png and
// its decoded .pixels, from the content's folder `from` (such as "img/common").
inline std::filesystem::path updateFolderWith(const std::filesystem::path& from, std::string_view picture) {
  namespace fs = std::filesystem;
  const auto update = scratchFolder() / "update";
  fs::create_directories(update / "img/fuzzed");
  for (const char* kind : {".png", ".pixels"}) {
    const auto file = std::string(picture) + kind;
    if (fs::exists(support::contentFolder() / from / file))
      fs::copy_file(support::contentFolder() / from / file, update / "img/fuzzed" / file,
                    fs::copy_options::overwrite_existing);
  }
  return update;
}

}  // namespace fuzz
