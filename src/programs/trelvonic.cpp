/*
 * Starts the game: turns the command line into Options and the client's settings, then builds the
 * services, window and engine and hands control to the window's run loop. play holds the parts as
 * locals, so they are built in order of dependency and destroyed in reverse. The web addresses are
 * made by appending a path to one site, which is therefore given without a slash at its end.
 * Failures in play reach main as exceptions and become an exit status.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "base/DeviceTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/UserFolders.h"
#include "client/app/Client.h"
#include "client/config/GameInitConfig.h"
#include "engine/app/Engine.h"
#include "engine/app/Window.h"
#include "engine/scene/Director.h"
#include "shell/account/UserLogin.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"
#include "shell/http/SocketHttp.h"
#include "shell/net/ServerConnection.h"
#include "shell/net/TcpTransport.h"
#include "shell/store/DesktopKeyring.h"
#include "shell/store/KeyValueStore.h"

namespace {

struct Options {
  base::UserFolders folders = base::UserFolders::standard();
  // Stays unset unless --window is given.
  std::optional<engine::Size> window;
  std::string site = "http://127.0.0.1:8080";
  bool debug = false;
};

// The end-of-text check refuses 640x960px, and also a space after the height. Both sides must lie
// in 160 to 16384, so 159x960 fails by its smaller side.
engine::Size parseWindowSize(const std::string& text) {
  constexpr int kSmallest = 160;
  constexpr int kLargest = 16384;
  int width = 0;
  int height = 0;
  char times = 0;
  std::istringstream words(text);
  if (!(words >> width >> times >> height) || !words.eof() || times != 'x' ||
      std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
    throw CLI::ValidationError("--window", "give a size such as 640x960");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

void play(const Options& options) {
  base::log::alsoWriteTo(options.folders.state / "trelvonic.log");
  base::DeviceTime time;
  base::Random random(time.now());
  base::Files files(base::programFolder().parent_path() / "content", options.folders.data);

  shell::Device device;
  device.isDebugBuild = options.debug;
  device.orderUrl = options.site + "/pay/order";
  shell::ChannelManager channels;
  shell::KeyValueStore keyValues(options.folders.config / "settings.json");
  shell::DesktopKeyring keyring(options.folders.data);
  // Takes a pointer to keyring, which is therefore declared above and destroyed later.
  shell::CredentialStore credentials(options.folders.data / "private", &keyring);
  shell::SocketHttp http;
  shell::TcpTransport transport;
  shell::ServerConnection connection(transport);

  engine::Window window("Trelvonic", options.window);
  // The size comes from the window and not from the options, where it may be unset.
  engine::Engine engine(window.size());
  shell::UserLogin accountCentre(
      {.url = options.site + "/account", .exit = [] { engine::Director::Instance().quit(); }});
  const client::Client game(connection);
  window.run(engine);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  client::GameInitConfig settings;
  CLI::App flags("Trelvonic, a card battle game of the Three Kingdoms.", "trelvonic");
  flags.set_version_flag("--version", "Trelvonic " TRELVONIC_VERSION);
  flags
      .add_option_function<std::string>(
          "--data-dir", [&](const auto& folder) { options.folders = base::UserFolders::allIn(folder); },
          "Keep settings, credentials and the log in this folder")
      ->type_name("DIR");
  flags
      .add_option_function<std::string>(
          "--window", [&](const auto& size) { options.window = parseWindowSize(size); }, "The window's size")
      ->type_name("WxH");
  flags.add_option("--site", options.site, "Where the account centre and the notices are")->type_name("URL");
  flags.add_flag("--debug", options.debug, "Show errors on screen, and the whole log on the console");
  // Leaves main on --help, --version or a bad flag, which includes the error that parseWindowSize
  // throws.
  CLI11_PARSE(flags, argc, argv);
  // These are set after parsing, since --debug and --site have their final values only then.
  settings.DEBUG = options.debug;
  settings.LOGIN_NOTICE_URL = options.site + "/notice/news.json";

  try {
    play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "trelvonic: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
