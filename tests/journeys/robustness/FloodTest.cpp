#include <fmt/format.h>

#include "Robustness.h"
#include "client/model/chat/Chat.h"
#include "client/model/scenario/Scenario.h"
#include "protocol/chat.pb.h"
#include "protocol/login.pb.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace robustness {
namespace {

// One player says twenty thousand lines to the world at once. The game of another hears a few of them, keeps
// its line for longer than its keep-alive waits, and its fight is answered.
TEST_F(Robustness, AChatFloodOfAnotherPlayerNeitherCutsTheLineNorHoldsAFight) {
  constexpr int kFlood = 20000;
  game.loginAs(players::fresh().atLevel(20));
  support::StandinClient flooder(game.server, players::veteran());
  const int logins = game.server.countRequests<proto::Login>();
  for (int line = 0; line < kFlood; ++line)
    flooder.send<proto::ChatC2S>(fmt::format("content: '刷屏{}' channel: TO_WORLD", line));

  game.advance(20);
  EXPECT_EQ(game.server.countRequests<proto::Login>(), logins) << "the line was cut and made again";
  game.prepareStage(1010011);
  game.fightToTheEnd();
  EXPECT_TRUE(client::Scenario::Instance().getStageById(1010011)->getIsPassed());
  EXPECT_EQ(game.server.countRequests<proto::Login>(), logins);
  EXPECT_LT(client::Chat::Instance().getMessagesByChannel(client::Chat::ChannelWorld).size(), 10u);
}

}  // namespace
}  // namespace robustness
