#include <fmt/format.h>

#include "Monkey.h"
#include "Robustness.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/hub/GameData.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Director.h"
#include "shell/net/TcpTransport.h"
#include "standin/player/Player.h"
#include "support/standin/StandinProcess.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The files are left as they were while the server ran, so nothing that it does on its way out counts.
void kill(support::StandinHost& server) {
  const support::TempFolder disk;
  fs::copy(server.dataFolder(), disk.path(), fs::copy_options::recursive);
  server.stop();
  fs::remove_all(server.dataFolder());
  fs::copy(disk.path(), server.dataFolder(), fs::copy_options::recursive);
}

std::string winningsOf(const standin::Player& player) {
  const auto& state = player.state();
  return state.common().DebugString() + state.card().DebugString() + state.equipment().DebugString() +
         state.item().DebugString() + state.instance().DebugString();
}

TEST_F(Robustness, AKilledServerComesBackWithAllThatItHadConfirmed) {
  enum class Moment { ReplyOnItsWay, InTheReplay, OnTheResult };
  const std::pair<int, Moment> cases[] = {
      {1010011, Moment::ReplyOnItsWay}, {1010021, Moment::InTheReplay}, {1010031, Moment::OnTheResult}};
  game.loginAs(players::fresh().atLevel(20));
  Monkey monkey(game, dice);
  for (const auto& [stage, moment] : cases) {
    SCOPED_TRACE(stage);
    game.prepareStage(stage);
    const int fights = game.server.countRequests<proto::FightReqCS2BS>();
    game.server.setReplyDelay(moment == Moment::ReplyOnItsWay ? 4 : 0);
    game.tap("btnStartBattle");
    game.waitUntil([&] { return game.server.countRequests<proto::FightReqCS2BS>() > fights; });
    if (moment == Moment::OnTheResult) game.fightToTheEnd();
    game.advance(dice.real(0.5, 3));
    const std::string won = winningsOf(game.serverPlayer());

    kill(game.server);
    game.server.setReplyDelay(0);
    game.advance(dice.real(0, 4));
    game.server.start();
    EXPECT_EQ(winningsOf(game.serverPlayer()), won);

    monkey.findTheWayHome();
    EXPECT_TRUE(game.serverPlayer().isOnline());
    EXPECT_TRUE(client::Scenario::Instance().getStageById(stage)->getIsPassed());
    expectTheServersState();
  }
}

// The server's own program on a copy of `game.server`'s files, which the client reaches over sockets.
class ServerProgram : shell::Transport {
public:
  explicit ServerProgram(support::Game& game) : _game(game) {
    fs::copy(game.server.dataFolder(), _folder.path(), fs::copy_options::recursive);
    _process.emplace(_folder.path());
    base::writeFileAtomically(
        game.writableFolder() / "version",
        fmt::format(R"({{"netConfig": [{{"name": "Here", "area": 1, "ip": "127.0.0.1", "port": {}}}]}})",
                    _process->gatePort()));
    game.line = this;
    game.keepsRealTime = true;
  }
  // The client's line goes with it.
  ~ServerProgram() override { _game.close(); }

  support::StandinProcess& process() { return *_process; }

  // Until nothing has come for a while.
  void settle() {
    _game.waitUntil([this] { return Clock::now() - _lastEvent > 500ms; }, 30, "a quiet line");
  }

  // Ends it cleanly, and gives its files to `game.server`, where the test can read them.
  void handOver() {
    EXPECT_TRUE(_process->stop());
    _game.server.stop();
    fs::remove_all(_game.server.dataFolder());
    fs::copy(_folder.path(), _game.server.dataFolder(), fs::copy_options::recursive);
    _game.server.start();
  }

private:
  using Clock = std::chrono::steady_clock;

  shell::LinkId open(const shell::Endpoint& endpoint) override { return _line.open(endpoint); }
  void send(shell::LinkId link, base::Frame frame) override { _line.send(link, std::move(frame)); }
  void close(shell::LinkId link) override { _line.close(link); }
  std::optional<shell::LinkEvent> poll() override {
    auto event = _line.poll();
    if (event) _lastEvent = Clock::now();
    return event;
  }

  support::Game& _game;
  support::TempFolder _folder;
  shell::TcpTransport _line;
  Clock::time_point _lastEvent;
  std::optional<support::StandinProcess> _process;
};

TEST_F(Robustness, TheServersProgramKilledInAFightComesBackWithAllThatItHadConfirmed) {
  constexpr int kStage = 1010011;
  const auto account = game.server.createAccount(players::fresh().atLevel(20));
  const auto pass = game.server.passFor(account);
  ServerProgram program(game);
  game.arriveAs(account, pass);
  game.waitFor("HomeView");
  client::gameData().setInitSysComplete(true);
  game.waitForHome();
  program.settle();

  game.prepareStage(kStage);
  game.tap("btnStartBattle");
  game.waitUntil([] { return engine::scheduler().timeScale() != 1; }, 10, "the replay");
  game.advance(dice.real(0.5, 2));
  program.process().kill();
  game.waitUntil([] { return !client::net().isConnected; }, 5, "the broken line");
  game.advance(dice.real(0, 2));
  program.process().start();

  game.waitUntil(
      [&] {
        if (game.showsText(client::_tr("network_error_pls_retry"))) game.tapText(client::_tr("ok"));
        return client::net().isConnected && !client::runningScene().isLoading();
      },
      20, "the reconnection");
  game.fightToTheEnd();
  game.leaveResult();
  program.settle();
  EXPECT_TRUE(client::Scenario::Instance().getStageById(kStage)->getIsPassed());

  program.handOver();
  EXPECT_TRUE(std::ranges::any_of(game.serverPlayer().state().instance().instance(), [](const auto& record) {
    return record.stage() == kStage && record.pass() > 0;
  }));
  expectTheServersState();
}

}  // namespace
}  // namespace robustness
