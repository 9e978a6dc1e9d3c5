#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>

namespace base::log {
namespace {

constexpr size_t kMaxFileBytes = 4 << 20;
constexpr size_t kOlderFilesKept = 1;
// Copies of the game that may run at once on one folder, each with a log of its own.
constexpr int kMostCopies = 9;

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
    // A file that can no longer be written (a full disk, a folder taken away) would be reported at every
    // line: the console hears of it once, and the log goes on there alone.
    logger.set_error_handler([this](const std::string& failure) {
      if (std::exchange(fileFailed, true)) return;
      const std::string line =
          fmt::format("The log file cannot be written ({}); the log goes on here", failure);
      console->log(spdlog::details::log_msg("", spdlog::level::err, line));
    });
  }

  // After a line that a file could not take, the log goes on at the console alone, which comes first.
  void dropFailedFiles() {
    if (fileFailed && logger.sinks().size() > 1) logger.sinks().resize(1);
  }

  std::mutex mutex;
  bool fileFailed = false;
  spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  spdlog::logger logger{"", console};
};

Output& output() {
  static Output instance;
  return instance;
}

// The log's name with the copy's number: "trelvonic.log", "trelvonic-2.log", …
std::filesystem::path numbered(const std::filesystem::path& file, int copy) {
  if (copy == 1) return file;
  auto name = file;
  return name.replace_filename(fmt::format("{}-{}{}", file.stem().string(), copy, file.extension().string()));
}

// Holds the lock beside the log for the rest of the run; false when another running copy holds it.
bool claim(const std::filesystem::path& log) {
  const std::string lock = log.string() + ".lock";
  const int descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return true;  // Without a lock file the log is shared, as before.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  ::close(descriptor);
  return false;
}

}  // namespace

void write(Level level, std::string_view line) {
  const std::scoped_lock lock(output().mutex);
  output().logger.log(toSpdlog(level), line);
  output().dropFailedFiles();
  if (const auto* listener = Listener::find()) listener->onLine(level, line);
}

void setConsoleLevel(Level level) { output().console->set_level(toSpdlog(level)); }

void alsoWriteTo(const std::filesystem::path& requested) {
  // Opening a log sets the previous run's aside, so a log that another running copy still writes must not be
  // opened: that copy's earlier lines would be pushed out.
  std::error_code ignored;
  std::filesystem::create_directories(requested.parent_path(), ignored);
  int copy = 1;
  while (copy < kMostCopies && !claim(numbered(requested, copy))) ++copy;
  const auto file = numbered(requested, copy);
  try {
    auto sink =
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept, true);
    const std::scoped_lock lock(output().mutex);
    output().logger.sinks().push_back(std::move(sink));
    output().fileFailed = false;
  } catch (const spdlog::spdlog_ex& failure) {
    warning("No log file: {}", failure.what());
  }
  if (copy > 1) {
    warning("Another copy of the game runs on this folder; this one logs to {}", file.string());
  }
}

}  // namespace base::log
