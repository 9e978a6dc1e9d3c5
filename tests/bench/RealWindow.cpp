#include "bench/RealWindow.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>

#include "base/Files.h"
#include "bench/Processes.h"
#include "support/base/Folders.h"
#include "support/standin/StandinHost.h"
#include "support/standin/StandinProcess.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Points of the game's window from its top left corner, at the size below.
struct Point {
  int x, y;
};
constexpr char kWindowSize[] = "640x960";
constexpr Point kLeaveNotices{320, 774}, kQuickStart{320, 612}, kEnter{320, 824};
constexpr Point kPrologue{320, 300}, kTakeName{320, 718}, kTakeStarter{320, 866};

constexpr auto kSettle = 3s;
// The city's first seconds bring its list of activities and the guide's first words.
constexpr auto kCitySettle = 5s;
constexpr auto kIdleSpan = 10s;
// The title's memory swings with the sweep of its rays, which comes round every 12 s.
constexpr auto kPeakSpan = 30s;

// The real game, started as a player would start it, until this object ends it.
class GameProcess {
public:
  GameProcess(const std::filesystem::path& folder, const support::StandinProcess& server)
      : _log(folder / "trelvonic.log"), _settings(folder / "settings.json") {
    // The packaged list of servers, led to the stand-in's gate.
    const std::string servers = base::readFile(support::contentFolder() / "version");
    base::writeFileAtomically(folder / "version",
                              std::regex_replace(servers, std::regex(R"("port":\s*\d+)"),
                                                 fmt::format(R"("port": {})", server.gatePort())));
    _start = Clock::now();
    _process =
        spawn({base::programFolder() / "trelvonic", "--data-dir", folder, "--window", kWindowSize, "--site",
               server.site()},
              // No keyring and no sound card: the game keeps the password in a file, and plays to nothing.
              {"DBUS_SESSION_BUS_ADDRESS=disabled:", "SDL_AUDIODRIVER=dummy"});
  }
  GameProcess(const GameProcess&) = delete;
  ~GameProcess() { stop(_process); }

  pid_t process() const { return _process; }
  // Read as it grows, so that waiting for a line costs the machine little while the game starts.
  const std::string& log() {
    std::ifstream file(_log, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(_logText.size()));
    _logText.append(std::istreambuf_iterator<char>(file), {});
    return _logText;
  }

  // Seconds from the start until the log holds the text.
  double await(const std::string& text, std::chrono::seconds patience) {
    for (const auto end = Clock::now() + patience; Clock::now() < end;) {
      if (log().find(text) != std::string::npos) return Seconds(Clock::now() - _start).count();
      if (waitpid(_process, nullptr, WNOHANG) != 0) {
        _process = 0;
        fail("The game ended before \"" + text + "\"");
      }
      std::this_thread::sleep_for(2ms);
    }
    fail("No \"" + text + "\" in the game's log");
  }

  // Until the game's settings hold a value for the key.
  void awaitStored(const std::string& key, std::chrono::seconds patience) {
    const std::regex stored(fmt::format(R"("{}"\s*:\s*"[^"]+")", key));
    for (const auto end = Clock::now() + patience; Clock::now() < end; std::this_thread::sleep_for(100ms)) {
      if (exists(_settings) && std::regex_search(base::readFile(_settings), stored)) return;
    }
    fail("The game kept no " + key);
  }

  void click(Point point) {
    if (_window.empty()) {
      _window = outputOf("xdotool search --sync --onlyvisible --name '^Trelvonic$' 2>/dev/null | head -n 1");
      if (_window.empty()) fail("The game's window cannot be found");
      _window.pop_back();
    }
    outputOf(fmt::format("xdotool mousemove --window {} {} {} click 1", _window, point.x, point.y));
  }

  // A click that comes too early hits nothing, so they are repeated until the log holds the text.
  void clickUntil(const std::string& text, std::initializer_list<Point> points) {
    for (int attempt = 0; attempt < 300; ++attempt) {
      for (const Point point : points) {
        if (log().find(text) != std::string::npos) return;
        click(point);
        std::this_thread::sleep_for(300ms);
      }
    }
    fail("Clicks did not lead to \"" + text + "\"");
  }

  [[noreturn]] void fail(const std::string& why) {
    const std::string& text = log();
    throw std::runtime_error(fmt::format("{}. The log ends:\n{}", why,
                                         text.substr(text.size() - std::min<size_t>(text.size(), 2000))));
  }

private:
  std::filesystem::path _log, _settings;
  std::string _logText;
  Clock::time_point _start;
  pid_t _process = 0;
  std::string _window;
};

struct Shares {
  double game, server;
};

// What the game and the X server spend while nobody touches anything.
Shares idleShares(pid_t game, pid_t server) {
  const double gameBefore = processorSeconds(game), serverBefore = processorSeconds(server);
  const auto start = Clock::now();
  std::this_thread::sleep_for(kIdleSpan);
  const double wall = Seconds(Clock::now() - start).count();
  return {100 * (processorSeconds(game) - gameBefore) / wall,
          100 * (processorSeconds(server) - serverBefore) / wall};
}

// The highest resident memory of those read every second over the span.
double peakResidentMib(pid_t process, std::chrono::seconds span) {
  double peak = residentMib(process);
  for (auto next = Clock::now() + 1s, end = Clock::now() + span; next <= end; next += 1s) {
    std::this_thread::sleep_until(next);
    peak = std::max(peak, residentMib(process));
  }
  return peak;
}

std::string rendererOf(const std::string& log) {
  std::smatch match;
  static const std::regex kLine("Drawing with the (\\S+) renderer");
  if (std::regex_search(log, match, kLine)) return match[1].str();
  return log.find("Drawing in software") != std::string::npos ? "software" : "unknown";
}

}  // namespace

WindowRound playAsANewPlayer(pid_t displayProcess) {
  const support::TempFolder serverFolder, gameFolder;
  support::StandinProcess server(serverFolder.path());
  GameProcess game(gameFolder.path(), server);
  WindowRound round;
  round.launchToTapSeconds = game.await("First frame that takes a tap", 60s);
  round.renderer = rendererOf(game.log());

  // The notice board offers the first tap; behind it waits the title with its account panel.
  game.click(kLeaveNotices);
  std::this_thread::sleep_for(kSettle);
  const Shares title = idleShares(game.process(), displayProcess);
  round.titleIdlePercent = title.game;
  round.titleServerPercent = title.server;
  round.titleResidentMib = residentMib(game.process());
  round.titlePeakResidentMib = peakResidentMib(game.process(), kPeakSpan);

  // The road of a new player: a quick start, the prologue's battle and story, a name and a starter card.
  game.clickUntil("reqCentreFastCreate", {kQuickStart});
  // The enter button shows once the new account is kept; a click before that lands on the account panel.
  game.awaitStored("centre_name", 60s);
  game.clickUntil("The prologue begins", {kEnter});
  game.clickUntil("[CreatePlayerNameController] enter", {kPrologue});
  game.clickUntil("[HomeController] enter", {kTakeName, kTakeStarter});
  std::this_thread::sleep_for(kCitySettle);
  const Shares city = idleShares(game.process(), displayProcess);
  round.cityIdlePercent = city.game;
  round.cityServerPercent = city.server;
  round.cityResidentMib = residentMib(game.process());
  if (game.log().find("[error]") != std::string::npos) game.fail("The game logged an error");
  return round;
}

void writeVeteransFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  support::StandinHost host;
  const auto account = host.createAccount(support::players::veteran());
  const auto pass = host.passFor(account);
  host.stop();
  fs::create_directories(folder);
  fs::copy(host.dataFolder(), folder / "standin", fs::copy_options::recursive);

  nlohmann::json identity = {{"centre_name", account.name},
                             {"user_channel", "centre"},
                             {"user_id", std::to_string(account.playerId)},
                             {"user_name", pass.user}};
  base::writeFileAtomically(folder / "settings.json", identity.dump(2));
  identity.update(
      {{"centre_password", account.password}, {"user_password", pass.key}, {"user_signkey", pass.sign}});
  fs::create_directories(folder / "private");
  fs::permissions(folder / "private", fs::perms::owner_all);
  base::writeFileAtomically(folder / "private" / "credentials.json", identity.dump(2));
}

double introSeconds() {
  pugi::xml_document layout;
  const auto file = support::contentFolder() / "ccbi" / "LoginIntro.ccbi";
  if (!layout.load_file(file.c_str())) throw std::runtime_error(file.string() + " cannot be read");
  const pugi::xml_node root = layout.child("layout");
  const pugi::xml_node intro =
      root.find_child_by_attribute("timeline", "name", root.attribute("autoplay").value());
  const pugi::xml_node end = intro.find_child_by_attribute("call", "on", "anim_end");
  if (!end) throw std::runtime_error(file.string() + " has no end of its intro");
  return end.attribute("at").as_double();
}

}  // namespace bench
