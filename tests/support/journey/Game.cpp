/*
 * Runs the client and the server on one simulated clock: each step moves the time and the server,
 * lets the client run a frame, then samples what covers the screen. Whatever lives only as long as
 * the client sits in Process, which opening rebuilds and closing destroys; the server, the clock
 * and the writable folder belong to Game and outlast it. To measure a wait, watchWaiting must come
 * before the request; signals of the network layer then mark it sent and answered, and the frames
 * between are counted.
 */
#include "support/journey/Game.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <thread>

#include "base/Date.h"
#include "base/Random.h"
#include "client/app/Client.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Net.h"
#include "client/view/component/scene/Mask.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Director.h"
#include "shell/account/UserLogin.h"
#include "shell/net/ServerConnection.h"
#include "shell/store/CredentialStore.h"
#include "shell/store/KeyValueStore.h"
#include "support/driver/Sight.h"

namespace support {
namespace {

// Keeps settle from hanging when the transport never goes idle. Reaching the limit is no failure;
// settle simply returns.
constexpr int kMostFramesToSettle = 200;

// The test build links each layer as a library of its own, so the library that holds the sending code
// tells its layer. Screens live in the view library; models in theirs.
constexpr std::string_view kScreenLibrary = "libclient_view";

void refuseFromScreen(int messageId, const void* sender) {
  Dl_info place{};
  // A sender whose library cannot be resolved is let through unreported.
  if (!dladdr(sender, &place) || !place.dli_fname) return;
  if (std::string_view(place.dli_fname).find(kScreenLibrary) == std::string_view::npos) return;
  ADD_FAILURE() << "A screen sent message " << messageId << " from "
                << (place.dli_sname ? place.dli_sname : "unknown code") << "; requests belong to models";
}

bool showsSpinner() {
  auto* scene = client::SceneWithTopBottom::find();
  return scene && scene->isLoading();
}

bool showsMask() {
  // Only a fully transparent mask counts; one that dims the screen does not.
  return !sight::shownNodes([](const engine::Node& node) {
            return dynamic_cast<const client::Mask*>(&node) && node.opacity() == 0;
          }).empty();
}

}  // namespace

// What is watched of a request, and how far it has come.
struct WaitWatch {
  int requestId = 0;
  int replyId = 0;
  double sinceReply = 0;
  // Set when the reply is handled and cleared by the first look after it, so that the frame of the
  // reply adds no time.
  bool isJustAnswered = false;
  bool isOver = false;
  Game::Waiting waiting;
};

// All that ends when the player closes the game.
struct Game::Process {
  explicit Process(Game& game)
      : files(contentFolder(), game.writableFolder()),
        keyValues(game.writableFolder() / "settings.json"),
        credentials(game.writableFolder() / "private"),
        connection(game.line ? *game.line : game.server.transport),
        engine(game.window) {}

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse, so the client goes before the engine and before the connection it refers to.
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
  WaitWatch waitWatch;
};

Game::Game() {
  deviceTime.set(StandinHost::kStartTime);
  deviceTime.setZoneShift(8 * base::kHour);
}

Game::~Game() {
  // The client has to be gone before the server's list is read, so that the list is final.
  // Problems are recorded, not thrown, as a destructor must not throw.
  close();
  for (const auto& problem : server.takeUnanswered()) ADD_FAILURE() << "Unanswered request: " << problem;
}

void Game::open() {
  // Without this, the new process would be built before the assignment destroyed the old one, and
  // two engines would exist at once.
  close();
  _process = std::make_unique<Process>(*this);
}

void Game::watchRequests() {
  client::Net* net = client::Net::find();
  // Called at every step, because the network layer may appear only later. Remembering the one
  // already connected keeps a message from being heard twice.
  if (!_process || !net || net == _process->watchedNet) return;
  _process->watchedNet = net;
  net->sent.connect(&_process->watch, [this](int messageId, const void* sender) {
    if (refusesRequestsFromScreens) refuseFromScreen(messageId, sender);
    WaitWatch& watch = _process->waitWatch;
    if (messageId == watch.requestId && !watch.waiting.isSent) watch.waiting.isSent = true;
  });
  net->handled.connect(&_process->watch, [this](int messageId, const client::Net::Message&) {
    WaitWatch& watch = _process->waitWatch;
    // A message of the reply's kind that arrives before the request is sent, or after the first
    // answer, changes nothing.
    if (messageId != watch.replyId || !watch.waiting.isSent || watch.waiting.isAnswered) return;
    watch.waiting.isAnswered = true;
    watch.isJustAnswered = true;
  });
}

void Game::watchWaiting(int requestId, int replyId) {
  if (!_process) throw Failure("The game must run before a request can be watched");
  _process->waitWatch = {.requestId = requestId, .replyId = replyId};
  watchRequests();
}

// The reference points into the process: the next watchWaiting overwrites what it shows, and
// closing the game ends its life.
const Game::Waiting& Game::waiting() const {
  if (!_process) throw Failure("No game runs");
  return _process->waitWatch.waiting;
}

Game::Waiting::Cover Game::Waiting::cover() const {
  // With 10 frames, 10 with the spinner give Spinner whatever the mask did, 4 give Mixed, and none
  // give Mask if the mask was there for all 10. The check for frames above 0 makes an empty wait
  // Nothing, not Spinner.
  if (spinnerFrames == frames && frames > 0) return Cover::Spinner;
  if (spinnerFrames == 0 && maskFrames == frames && frames > 0) return Cover::Mask;
  if (spinnerFrames == 0 && maskFrames == 0) return Cover::Nothing;
  return Cover::Mixed;
}

void Game::lookAtWaiting(double seconds) {
  WaitWatch& watch = _process->waitWatch;
  Waiting& waiting = watch.waiting;
  if (!waiting.isSent || watch.isOver) return;
  if (!waiting.isAnswered) {
    ++waiting.frames;
    waiting.spinnerFrames += showsSpinner();
    waiting.maskFrames += showsMask();
    return;
  }
  // The time after the reply counts from the end of the frame that read it.
  if (!std::exchange(watch.isJustAnswered, false)) watch.sinceReply += seconds;
  if (!showsSpinner()) {
    watch.isOver = true;
    return;
  }
  // With frames of 0.1 s and a spinner that shows at the end of the reply's frame and of two more,
  // this becomes 0, 0.1 and 0.2. The frame that finds it gone ends the watch and leaves 0.2.
  waiting.spinnerAfterReply = watch.sinceReply;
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
  // Comes before the client's frame, so that a request sent during that frame is already heard.
  watchRequests();
  Driver::step(seconds);
  // The look needs the finished frame, and it uses the process without a check of its own.
  if (_process) lookAtWaiting(seconds);
}

void Game::settle() {
  // One frame runs unasked: until the client has acted on the input, the transport may be idle
  // merely because nothing has been sent yet.
  nextFrame();
  for (int frame = 0; frame < kMostFramesToSettle && !server.transport.isIdle(); ++frame) nextFrame();
}

}  // namespace support
