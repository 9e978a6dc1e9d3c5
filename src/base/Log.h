#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/Service.h"

// An error is a fault of the program or its data, and fails any test that does not expect it.
namespace base::log {

enum class Level { Debug, Info, Warning, Error };

// Safe on any thread.
void write(Level level, std::string_view line);
void setConsoleLevel(Level level);
// From now on every line also goes to this file; the previous run's is kept beside it. While another running
// copy of the program writes that file, this one writes a numbered file beside it ("name-2.log").
void alsoWriteTo(const std::filesystem::path& file);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Sees every line while it lives. It must not log.
class Listener : public Service<Listener> {
public:
  explicit Listener(std::function<void(Level, std::string_view)> onLine) : onLine(std::move(onLine)) {}
  const std::function<void(Level, std::string_view)> onLine;
};

}  // namespace base::log
