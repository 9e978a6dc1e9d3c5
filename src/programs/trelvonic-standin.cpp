/*
 * Runs a local server for the game from what the command line gives. main fills a Flags value, and
 * serve builds the sockets, log, content tables, server and web site from it as locals, each after
 * those it uses. The tables are not handed to the server: AllConfig's look-ups go through one
 * shared instance, so the tables are loaded before the server is built and outlive it. An
 * exception from serve becomes one line on stderr and a failing exit status.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <ctime>
#include <random>

#include "base/Files.h"
#include "base/Log.h"
#include "base/UserFolders.h"
#include "schema/AllConfig.h"
#include "standin/Server.h"
#include "standin/centre/WebSite.h"
#include "standin/front/HttpFront.h"
#include "standin/front/SocketFront.h"
#include "standin/recharge/Recharge.h"

namespace {

struct Flags {
  std::filesystem::path dataFolder = base::UserFolders::standard().data / "standin";
  int gatePort = standin::kDefaultGatePort;
  int gamePort = standin::kDefaultGamePort;
  int httpPort = standin::kDefaultHttpPort;
  int64_t clockOffset = 0;
  uint64_t seed = std::random_device()();
  std::string clientVersion;
};

// The text is read as UTC and then moved by the zone shift: with a shift of eight hours, 12:00
// becomes 04:00 UTC. Characters after the minutes are refused.
int64_t parseTime(const std::string& text) {
  std::tm parts{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M", &parts);
  if (!rest || *rest) throw CLI::ValidationError("--clock", "give a time such as \"2026-03-02 12:00\"");
  return timegm(&parts) - standin::Clock::kZoneShift;
}

void serve(const Flags& flags) {
  // Comes first, because the server is told the port in use, which differs from the flag when that
  // is 0.
  standin::SocketFront sockets(flags.gatePort, flags.gamePort);

  // Files and folders created from here on are closed to group and others, so this precedes the
  // data folder and the log.
  umask(S_IRWXG | S_IRWXO);
  std::filesystem::create_directories(flags.dataFolder);
  base::log::alsoWriteTo(flags.dataFolder / "standin.log");
  const base::Files content(base::programFolder().parent_path() / "content");
  schema::AllConfig tables;
  tables.init(content, "config", "all_config_data.data", "mapping_id_data.data");

  // The offset is fixed and added to the running system clock, so the game's time moves on from
  // the given start.
  standin::Server server({.dataFolder = flags.dataFolder,
                          .now = [&] { return std::time(nullptr) + flags.clockOffset; },
                          .seed = flags.seed,
                          .gamePort = sockets.gamePort()});
  server.requireVersion(flags.clientVersion);
  const standin::WebSite site(server.centre(), content.read(standin::WebSite::kNewsFile),
                              &server.game().feature<standin::Recharge>().desk());
  const standin::HttpFront web(site, flags.httpPort);

  fmt::print("The stand-in server is ready on {}: gate {}, game {}, http {}\n", standin::kLoopback,
             sockets.gatePort(), sockets.gamePort(), web.port());
  // Output to a pipe is buffered, and a program waiting for this line would not see it while run
  // is busy.
  std::fflush(stdout);
  sockets.run(server);
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  CLI::App app("Stands in for Trelvonic's servers, on this machine only. Port 0 is any free one.",
               "trelvonic-standin");
  const auto addPort = [&](const char* name, int& port, const char* purpose) {
    app.add_option(name, port, purpose)->check(CLI::Range(0, 65535))->capture_default_str();
  };
  addPort("--gate-port", flags.gatePort, "The login gate's port");
  addPort("--game-port", flags.gamePort, "The game server's port");
  addPort("--http-port", flags.httpPort, "The port of the notice page and the account centre");
  app.add_option("--data-dir", flags.dataFolder, "Keep accounts, players and the log in this folder")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--clock", [&](const auto& time) { flags.clockOffset = parseTime(time) - std::time(nullptr); },
         "Start the clock at this time of the server's zone, UTC+8")
      ->type_name("\"YYYY-MM-DD HH:MM\"");
  app.add_option("--seed", flags.seed, "Makes the game's chance repeatable");
  app.add_option("--client-version", flags.clientVersion, "Turn away clients of any other version");
  CLI11_PARSE(app, argc, argv);

  // Writing to a connection that the client has closed then fails with an error instead of killing
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    serve(flags);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "trelvonic-standin: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
