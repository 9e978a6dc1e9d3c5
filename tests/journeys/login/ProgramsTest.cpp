#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "base/Files.h"
#include "shell/store/KeyValueStore.h"
#include "support/base/Folders.h"
#include "support/standin/StandinProcess.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Point {
  int x, y;  // From the window's top left corner.
};

constexpr Point kLeaveNotices{160, 400};
constexpr Point kQuickStart{160, 306};
constexpr Point kEnter{160, 412};
constexpr Point kCloseTemporaryManager{284, 258};
constexpr Point kConfirmForcedLogout{160, 282};
// Each login brings the player's full state, which the client logs by name.
constexpr char kLoggedIn[] = "PlayerBaseInformation";

// A file that the client may be setting aside just now reads as empty.
std::string readWhileWritten(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// The real `trelvonic`, without a display, for as long as this object lives. Copies on one folder are told
// apart by their number.
class ClientProcess {
public:
  ClientProcess(const fs::path& folder, const std::string& site, int copy = 1)
      : _folder(folder), _pidFile(folder / fmt::format("pid-{}", copy)) {
    const std::string command = fmt::format(
        "echo $$ > '{3}'; exec env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=dummy "
        "DBUS_SESSION_BUS_ADDRESS=disabled: "
        "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 LD_PRELOAD='{1}/libremote_mouse.so' "
        "'{1}/trelvonic' --data-dir '{0}' "
        "--window 320x480 --site {2} 2> '{0}/console{4}'",
        folder.string(), base::programFolder().string(), site, _pidFile.string(),
        copy == 1 ? "" : fmt::format("-{}", copy));
    std::signal(SIGPIPE, SIG_IGN);
    _mouse = popen(command.c_str(), "we");
  }
  ~ClientProcess() { stop(); }

  // A click that comes too early hits nothing, so they are repeated until the client has stored that key.
  bool clickUntilStored(std::initializer_list<Point> points, const char* key) {
    return clickUntil(points, [&] {
      const std::string value = shell::KeyValueStore(_folder / "settings.json").getString(key);
      return !value.empty() && value != "0";
    });
  }
  // Until that log holds the line so many times.
  bool clickUntilLogged(std::initializer_list<Point> points, const fs::path& log, const std::string& line,
                        int times) {
    return clickUntil(points, [&] {
      const std::string text = readWhileWritten(log);
      int found = 0;
      for (auto at = text.find(line); at != text.npos; at = text.find(line, at + 1)) ++found;
      return found >= times;
    });
  }
  // Until the program has ended by itself; whether it ended cleanly.
  bool clickUntilEnded(std::initializer_list<Point> points) {
    const pid_t process = std::stoi(base::readFile(_pidFile));
    if (!clickUntil(points, [&] { return hasEnded(process); })) return false;
    return pclose(std::exchange(_mouse, nullptr)) == 0;
  }

  // Whether it ended cleanly.
  bool stop() {
    if (!_mouse) return false;
    kill(std::stoi(base::readFile(_pidFile)), SIGTERM);
    return pclose(std::exchange(_mouse, nullptr)) == 0;
  }

private:
  // Gone, or waiting to be reaped.
  static bool hasEnded(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/stat", process));
    std::string text;
    if (!std::getline(status, text)) return true;
    const auto end = text.rfind(") ");
    return end != text.npos && text.compare(end + 2, 1, "Z") == 0;
  }

  bool clickUntil(std::initializer_list<Point> points, const std::function<bool()>& isDone) {
    for (const auto end = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < end;) {
      for (const Point point : points) std::fprintf(_mouse, "%d %d\n", point.x, point.y);
      if (std::fflush(_mouse) != 0) return isDone();
      std::this_thread::sleep_for(400ms);
      if (isDone()) return true;
    }
    return false;
  }

  fs::path _folder;
  fs::path _pidFile;
  FILE* _mouse = nullptr;
};

// The version file that leads the client to this server.
void leadTo(const fs::path& clientFolder, const support::StandinProcess& server) {
  base::writeFileAtomically(
      clientFolder / "version",
      fmt::format(R"({{"netConfig": [{{"name": "Test", "area": 1, "ip": "127.0.0.1", "port": {}}}]}})",
                  server.gatePort()));
}

// What `trelvonic --version` prints, without its name.
std::string printedVersion() {
  FILE* output = popen(fmt::format("'{}/trelvonic' --version", base::programFolder().string()).c_str(), "re");
  std::string printed;
  for (int c; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
  pclose(output);
  const std::string name = "Trelvonic ";
  return printed.starts_with(name) && printed.ends_with('\n')
             ? printed.substr(name.size(), printed.size() - name.size() - 1)
             : "not a version: " + printed;
}

// The server turns away any version but the one that the game prints, and the player still gets in; the
// sound device is whatever the machine has, perhaps none, and the console stays empty all the same.
TEST(LoginJourneyOverSockets, TheRealClientLogsInToTheRealStandin) {
  const support::TempFolder serverFolder, clientFolder;
  support::StandinProcess server(serverFolder.path(), {"--client-version", printedVersion()});
  leadTo(clientFolder.path(), server);

  ClientProcess client(clientFolder.path(), server.site());
  ASSERT_TRUE(client.clickUntilStored({kLeaveNotices, kQuickStart}, "centre_name"));
  ASSERT_TRUE(client.clickUntilStored({kEnter}, "user_id"));
  EXPECT_TRUE(client.stop());
  EXPECT_TRUE(server.stop());
  EXPECT_THAT(base::readFile(clientFolder.path() / "trelvonic.log"),
              testing::Not(testing::HasSubstr("[error]")));
  EXPECT_EQ(base::readFile(clientFolder.path() / "console"), "");
}

// The way a player gets there: the server died, `./play` ran again, and two copies share one folder.
TEST(LoginJourneyOverSockets, TwoCopiesOnOneFolderKeepTheAccountAndALogEach) {
  const support::TempFolder serverFolder, clientFolder;
  support::StandinProcess server(serverFolder.path());
  leadTo(clientFolder.path(), server);
  const fs::path firstLog = clientFolder.path() / "trelvonic.log";
  const fs::path secondLog = clientFolder.path() / "trelvonic-2.log";

  ClientProcess first(clientFolder.path(), server.site(), 1);
  ASSERT_TRUE(first.clickUntilStored({kLeaveNotices, kQuickStart}, "centre_name"));
  ASSERT_TRUE(first.clickUntilLogged({kEnter}, firstLog, kLoggedIn, 1));
  const auto id = shell::KeyValueStore(clientFolder.path() / "settings.json").getString("user_id");
  const std::string credentials = base::readFile(clientFolder.path() / "private" / "credentials.json");

  // The second copy enters the same account, which puts the first one out.
  ClientProcess second(clientFolder.path(), server.site(), 2);
  ASSERT_TRUE(
      second.clickUntilLogged({kLeaveNotices, kCloseTemporaryManager, kEnter}, secondLog, kLoggedIn, 1));
  ASSERT_TRUE(first.clickUntilEnded({kConfirmForcedLogout}));
  EXPECT_THAT(base::readFile(firstLog), testing::HasSubstr(kLoggedIn));
  EXPECT_EQ(base::readFile(clientFolder.path() / "private" / "credentials.json"), credentials);

  // The player starts the first copy again, and gets back in to the same account.
  ClientProcess again(clientFolder.path(), server.site(), 1);
  // Its start sets the first copy's log aside; until then that log tells of the earlier login.
  const fs::path setAside = clientFolder.path() / "trelvonic.1.log";
  for (int wait = 0; wait < 300 && !fs::exists(setAside); ++wait) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(
      again.clickUntilLogged({kLeaveNotices, kCloseTemporaryManager, kEnter}, firstLog, kLoggedIn, 1));
  EXPECT_EQ(shell::KeyValueStore(clientFolder.path() / "settings.json").getString("user_id"), id);
  EXPECT_THAT(readWhileWritten(setAside), testing::HasSubstr(kLoggedIn));
  EXPECT_TRUE(second.clickUntilEnded({kConfirmForcedLogout}));
  EXPECT_TRUE(again.stop());
  EXPECT_TRUE(server.stop());
}

}  // namespace
