#include <fmt/format.h>

#include "client/model/activity/Activity.h"
#include "client/model/activity/QuickMoney.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityMoneyView.h"
#include "config/activity.pb.h"
#include "engine/text/TextNode.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "protocol/activity.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"

namespace client {
namespace {

std::string wheelsShown(support::Game& game) {
  std::string shown;
  for (const char* wheel : {"txtFive", "txtFour", "txtThree", "txtTwo", "txtOne"})
    shown += game.node<engine::TextNode>(wheel).text();
  return shown;
}

// The wheels spun on a 30 to 200 use and read 00000 at the next look. They stop on the win and hold it for
// the flourish, some 2.3 s, before all return to 0, as the tab's rules say: the win is there to be read.
TEST_F(PlayedFindingsJourney, QuickMoneysWheelsStopOnTheWinAndHoldItThroughTheFlourish) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(1000)); }));
  if (!game.shows("QuickMoney"))
    game.scrollUntil(game.node("node_tbview"), [&] { return game.shows("QuickMoney"); });
  game.advance(1);
  game.tap("QuickMoney");
  game.advance(1);
  auto* tab = game.find<ActivityMoneyView>();
  ASSERT_NE(tab, nullptr);
  const int64_t gold = player().getMoney();
  const auto& first = *QuickMoney::useRow(1);

  game.tap("btnDenote");
  game.waitUntil([&] { return player().getMoney() != gold; }, 3, "the reply");
  const int64_t won = player().getMoney() - gold + first.money_cost();
  EXPECT_GE(won, QuickMoney::leastOf(first));
  EXPECT_LE(won, QuickMoney::mostOf(first));
  const auto allStopped = [&] {
    for (int wheel = 1; wheel <= SlotWheels::kWheels; ++wheel) {
      if (tab->wheels().phase(wheel) != SlotWheels::Phase::Stopped) return false;
    }
    return true;
  };
  game.waitUntil(allStopped, 12, "the wheels to stop");
  EXPECT_EQ(wheelsShown(game), fmt::format("{:05}", won));
  game.advance(1);
  EXPECT_EQ(wheelsShown(game), fmt::format("{:05}", won)) << "held through the flourish";
  game.picture("played/quick-money-win");

  game.waitUntil([&] { return !tab->isBusy(); }, 5, "the end of the flourish");
  EXPECT_EQ(wheelsShown(game), "00000");
  EXPECT_EQ(game.server.countRequests<proto::ReqUseQuickMoney>(), 1);
}

}  // namespace
}  // namespace client
