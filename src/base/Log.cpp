#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace base::log {
namespace {

constexpr size_t kMaxFileBytes = 4 << 20;
constexpr size_t kOlderFilesKept = 1;

spdlog::level::level_enum toSpdlog(Level level) {
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels[static_cast<size_t>(level)];
}

struct Output {
  Output() {
    logger.set_level(spdlog::level::debug);
    logger.flush_on(spdlog::level::info);
    console->set_pattern("%T.%e %^%l%$ %v");
    console->set_level(spdlog::level::warn);
  }

  std::mutex mutex;
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  spdlog::logger logger{"", console};
};

Output& output() {
  static Output instance;
  return instance;
}

}  // namespace

void write(Level level, std::string_view line) {
  const std::scoped_lock lock(output().mutex);
  output().logger.log(toSpdlog(level), line);
  if (const auto* listener = Listener::find()) listener->onLine(level, line);
}

void setConsoleLevel(Level level) { output().console->set_level(toSpdlog(level)); }

void alsoWriteTo(const std::filesystem::path& file) {
  try {
    auto sink =
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept, true);
    const std::scoped_lock lock(output().mutex);
    output().logger.sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& failure) {
    warning("No log file: {}", failure.what());
  }
}

}  // namespace base::log
