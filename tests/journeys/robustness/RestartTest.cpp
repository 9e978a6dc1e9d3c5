#include "Monkey.h"
#include "Robustness.h"
#include "client/model/scenario/Scenario.h"
#include "standin/player/Player.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace robustness
