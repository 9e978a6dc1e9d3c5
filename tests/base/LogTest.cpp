#include <sys/resource.h>

#include <csignal>

#include "base/Log.h"
#include "support/base/Folders.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The file may take only what it holds already, as on a full disk. The limit holds for every file that the
// process writes, so the log must be longer than what the test reads from the console.
class FullDisk {
public:
  explicit FullDisk(const std::filesystem::path& file) {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _before;
    limit.rlim_cur = std::filesystem::file_size(file);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

TEST(CoreLog, ALogFileThatCannotBeWrittenIsReportedOnceAndTheLogGoesOnAtTheConsole) {
  const support::TempFolder folder;
  const auto file = folder.path() / "game.log";
  base::log::alsoWriteTo(file);
  for (int line = 0; line < 200; ++line) base::log::debug("a line that only the file hears, number {}", line);

  testing::internal::CaptureStderr();
  {
    const FullDisk full(file);
    for (int line = 0; line < 40; ++line) base::log::warning("line {}", line);
  }
  const std::string console = testing::internal::GetCapturedStderr();

  EXPECT_THAT(console, Not(HasSubstr("LOG ERROR")));
  EXPECT_EQ(console.find("cannot be written"), console.rfind("cannot be written"));
  EXPECT_THAT(console, HasSubstr("cannot be written"));
  EXPECT_THAT(console, HasSubstr("line 39"));
}

}  // namespace
