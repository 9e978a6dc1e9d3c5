#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace support {

// Records the log, and fails the test for every error that the test has not taken.
class LogWatch {
public:
  LogWatch();
  ~LogWatch();

  // Accepts the errors logged so far that contain the text, and tells whether there were any.
  [[nodiscard]] bool takeError(std::string_view text);
  // Whether any line, at any level, contains the text.
  bool contains(std::string_view text) const;

private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  base::log::Listener _listener;
};

}  // namespace support
