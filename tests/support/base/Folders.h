#pragma once

#include <filesystem>

namespace support {

// The packed content of this build, and where pictures of screens go.
std::filesystem::path contentFolder();
std::filesystem::path screensFolder();

// An empty folder that is removed with this object.
class TempFolder {
public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return _path; }

private:
  std::filesystem::path _path;
};

}  // namespace support
