/*
 * Listens to the log for as long as the object lives and turns errors still untaken at its end
 * into test failures.
 */
#include "support/base/LogWatch.h"

#include <gtest/gtest.h>

namespace support {
namespace {

auto containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch()
    : _listener([this](base::log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        // Errors go into both lists, so contains() still finds one that takeError() has removed.
        if (level == base::log::Level::Error) _errors.emplace_back(line);
      }) {}

LogWatch::~LogWatch() {
  for (const auto& error : _errors) ADD_FAILURE() << "Logged error: " << error;
}

bool LogWatch::takeError(std::string_view text) { return std::erase_if(_errors, containing(text)) > 0; }

bool LogWatch::contains(std::string_view text) const { return std::ranges::any_of(_lines, containing(text)); }

}  // namespace support
