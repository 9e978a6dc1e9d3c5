#pragma once

#include <filesystem>

namespace base {

// Where the game keeps a user's files.
struct UserFolders {
  std::filesystem::path data;    // Credentials, and files that win over the packaged ones.
  std::filesystem::path config;  // Settings.
  std::filesystem::path state;   // The log.

  // The "trelvonic" folders that the XDG variables, or their defaults, lead to.
  static UserFolders standard();
  static UserFolders allIn(const std::filesystem::path& folder);
};

}  // namespace base
