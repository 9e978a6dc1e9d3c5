/*
 * Finds the test folders relative to the program's own, and makes and removes temporary ones.
 */
#include "support/base/Folders.h"

#include <cstdlib>

#include "base/Files.h"

namespace support {
namespace fs = std::filesystem;

fs::path contentFolder() { return base::programFolder().parent_path() / "content"; }

fs::path screensFolder() { return base::programFolder().parent_path().parent_path() / "screens"; }

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "trelvonic-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so `pattern` must be writable.
  if (!mkdtemp(pattern.data())) throw base::FileError(pattern, "cannot be made");
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code keeps the destructor from throwing.
  fs::remove_all(_path, ignored);
}

}  // namespace support
