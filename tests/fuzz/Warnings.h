#pragma once

#include <string>

#include "base/Log.h"

namespace fuzz {

// The last warning logged from the first call on, which tells why a store gave up, for a finding's report.
inline const std::string& lastWarning() {
  static std::string last;
  static const base::log::Listener listener([](base::log::Level level, std::string_view line) {
    if (level >= base::log::Level::Warning) last = line;
  });
  return last;
}

}  // namespace fuzz
