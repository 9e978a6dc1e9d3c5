#include "support/journey/Game.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <thread>

#include "base/Date.h"
#include "base/Random.h"
#include "client/app/Client.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Net.h"
#include "engine/scene/Director.h"
#include "shell/account/UserLogin.h"
#include "shell/net/ServerConnection.h"
#include "shell/store/CredentialStore.h"
#include "shell/store/KeyValueStore.h"

namespace support {
namespace {

constexpr int kMostFramesToSettle = 200;

// The test build links each layer as a library of its own, so the library that holds the sending code
// tells its layer. Screens live in the view library; models in theirs.
constexpr std::string_view kScreenLibrary = "libclient_view";

void refuseFromScreen(int messageId, const void* sender) {
  Dl_info place{};
  if (!dladdr(sender, &place) || !place.dli_fname) return;
  if (std::string_view(place.dli_fname).find(kScreenLibrary) == std::string_view::npos) return;
  ADD_FAILURE() << "A screen sent message " << messageId << " from "
                << (place.dli_sname ? place.dli_sname : "unknown code") << "; requests belong to models";
}

}  // namespace

// All that ends when the player closes the game.
struct Game::Process {
  explicit Process(Game& game)
      : files(contentFolder(), game.writableFolder()),
        keyValues(game.writableFolder() / "settings.json"),
        credentials(game.writableFolder() / "private"),
        connection(game.line ? *game.line : game.server.transport),
        engine(game.window) {}

  base::Random random{1};
  base::Files files;
  client::GameInitConfig settings;
  shell::KeyValueStore keyValues;
  shell::CredentialStore credentials;
  shell::ServerConnection connection;
  engine::Engine engine;
  shell::UserLogin accountCentre{{.exit = [] { engine::Director::Instance().quit(); }}};
  client::Client client{connection};
  base::Owner watch;
  const client::Net* watchedNet = nullptr;
};

Game::Game() {
  deviceTime.set(StandinHost::kStartTime);
  deviceTime.setZoneShift(8 * base::kHour);
}

Game::~Game() {
  close();
  for (const auto& problem : server.takeUnanswered()) ADD_FAILURE() << "Unanswered request: " << problem;
}

void Game::open() {
  close();
  _process = std::make_unique<Process>(*this);
}

void Game::watchRequests() {
  client::Net* net = client::Net::find();
  if (!_process || !net || net == _process->watchedNet) return;
  _process->watchedNet = net;
  net->sent.connect(&_process->watch, [this](int messageId, const void* sender) {
    if (refusesRequestsFromScreens) refuseFromScreen(messageId, sender);
  });
}

void Game::launch() {
  open();
  waitUntil([this] { return isStarted() && !engine::Director::Instance().isInTransition(); }, 2,
            "the start-up");
}

void Game::close() { _process.reset(); }

bool Game::isStarted() const { return _process && _process->client.isStarted(); }

void Game::editPlayer(const players::Edit& edit) {
  server.edit(_account.playerId, edit);
  settle();
}

void Game::step(double seconds) {
  if (keepsRealTime) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  deviceTime.advance(seconds);
  server.tick(seconds);
  watchRequests();
  Driver::step(seconds);
}

void Game::settle() {
  nextFrame();
  for (int frame = 0; frame < kMostFramesToSettle && !server.transport.isIdle(); ++frame) nextFrame();
}

}  // namespace support
