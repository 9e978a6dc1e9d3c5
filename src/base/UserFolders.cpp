/*
 * Works out the three folders, either from the environment or as one given folder for all.
 */
#include "base/UserFolders.h"

#include <cstdlib>

namespace base {
namespace fs = std::filesystem;
namespace {

fs::path variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives null, from which no path may be made.
  return value ? value : "";
}

fs::path xdgFolder(const char* name, const char* belowHome) {
  const fs::path chosen = variable(name);
  // An unset, empty or relative value gives way to the default: XDG_DATA_HOME=data still leads to
  // $HOME/.local/share/trelvonic.
  return (chosen.is_absolute() ? chosen : variable("HOME") / belowHome) / "trelvonic";
}

}  // namespace

UserFolders UserFolders::standard() {
  return {xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config"),
          xdgFolder("XDG_STATE_HOME", ".local/state")};
}

UserFolders UserFolders::allIn(const fs::path& folder) {
  const fs::path absolute = fs::absolute(folder).lexically_normal();
  return {absolute, absolute, absolute};
}

}  // namespace base
