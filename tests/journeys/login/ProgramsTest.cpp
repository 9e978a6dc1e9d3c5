#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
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

// The real `trelvonic`, without a display, for as long as this object lives.
class ClientProcess {
public:
  ClientProcess(const fs::path& folder, const std::string& site) : _folder(folder) {
    const std::string command = fmt::format(
        "echo $$ > '{0}/pid'; exec env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=dummy "
        "DBUS_SESSION_BUS_ADDRESS=disabled: "
        "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 LD_PRELOAD='{1}/libremote_mouse.so' "
        "'{1}/trelvonic' --data-dir '{0}' "
        "--window 320x480 --site {2} 2> '{0}/console'",
        folder.string(), base::programFolder().string(), site);
    std::signal(SIGPIPE, SIG_IGN);
    _mouse = popen(command.c_str(), "we");
  }
  ~ClientProcess() { stop(); }

  // A click that comes too early hits nothing, so they are repeated until the client has stored that key.
  bool clickUntilStored(std::initializer_list<Point> points, const char* key) {
    for (const auto end = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < end;) {
      for (const Point point : points) std::fprintf(_mouse, "%d %d\n", point.x, point.y);
      if (std::fflush(_mouse) != 0) return false;
      std::this_thread::sleep_for(400ms);
      const std::string value = shell::KeyValueStore(_folder / "settings.json").getString(key);
      if (!value.empty() && value != "0") return true;
    }
    return false;
  }

  // Whether it ended cleanly.
  bool stop() {
    if (!_mouse) return false;
    kill(std::stoi(base::readFile(_folder / "pid")), SIGTERM);
    return pclose(std::exchange(_mouse, nullptr)) == 0;
  }

private:
  fs::path _folder;
  FILE* _mouse = nullptr;
};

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
  base::writeFileAtomically(
      clientFolder.path() / "version",
      fmt::format(R"({{"netConfig": [{{"name": "Test", "area": 1, "ip": "127.0.0.1", "port": {}}}]}})",
                  server.gatePort()));

  ClientProcess client(clientFolder.path(), server.site());
  ASSERT_TRUE(client.clickUntilStored({kLeaveNotices, kQuickStart}, "centre_name"));
  ASSERT_TRUE(client.clickUntilStored({kEnter}, "user_id"));
  EXPECT_TRUE(client.stop());
  EXPECT_TRUE(server.stop());
  EXPECT_THAT(base::readFile(clientFolder.path() / "trelvonic.log"),
              testing::Not(testing::HasSubstr("[error]")));
  EXPECT_EQ(base::readFile(clientFolder.path() / "console"), "");
}

}  // namespace
