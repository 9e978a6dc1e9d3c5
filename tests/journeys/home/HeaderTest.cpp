#include <fmt/format.h>

#include "HomeJourney.h"
#include "client/framework/Localization.h"
#include "client/model/player/Player.h"
#include "client/view/home/HomeTop.h"
#include "engine/text/Label.h"
#include "support/core/MissingRow.h"

namespace client {
namespace {

using namespace engine;

// Gives the last child of nodeHead, so two calls can be compared to tell whether the picture was
// replaced. The node must exist and have a child, since neither is checked.
const Node* headIn(const Node& header) { return header.find("nodeHead")->children().back().get(); }

TEST_F(HomeJourney, TheHeaderFollowsThePlayer) {
  start(players::fresh());
  EXPECT_FALSE(game.shows("spriteVipIcon"));
  EXPECT_EQ(part("spriteExp").size().height, 0);
  EXPECT_TRUE(game.shows("lableLeadship"));
  EXPECT_FALSE(game.shows("lableLeadshipRed"));

  game.editPlayer([](standin::Player& player) {
    player.treasury().grant(
        {standin::Reward::gold(777), standin::Reward::of(standin::Reward::Kind::Experience, 21)});
    player.common().set_vip_level(12);
  });
  EXPECT_EQ(game.textOf("moneyLable"), std::to_string(player().getMoney()));
  EXPECT_EQ(game.textOf("label_vipLevel"), "12");
  // The bounds leave the exact height open: 21 points of experience have to lift the bar well off
  // 0 and still keep it below 32.
  EXPECT_GT(part("spriteExp").size().height, 10);
  EXPECT_LT(part("spriteExp").size().height, 32);
}

// Figures beyond what the game knows, as a faulty server might send them, show as the nearest that it does.
TEST_F(HomeJourney, TheHeaderShowsTheNearestFiguresThatTheGameKnows) {
  start();
  game.editPlayer([](standin::Player& player) {
    player.common().set_level(-5);
    player.common().set_money(std::numeric_limits<int64_t>::min());
    player.common().set_point(0);
    player.common().set_vip_level(99);
  });
  EXPECT_EQ(game.textOf("levelLabel"), "1");
  EXPECT_EQ(game.textOf("moneyLable"), "0");
  // The expected level is read from the client, so the test holds whatever the highest configured
  // VIP level is, provided it is below 99.
  EXPECT_EQ(game.textOf("label_vipLevel"), std::to_string(player().getMaxVipLevel()));
  game.advance(1);
  game.picture("home/faulty-figures");
}

TEST_F(HomeJourney, TheInfoPageCountsDownToTheNextPoint) {
  start();
  game.editPlayer([this](standin::Player& player) {
    player.daily().mutable_spirit()->set_current(10);
    // The next point is due 5 seconds from the server's present, and after 1.1 seconds the label
    // reads 00:00:04.
    player.daily().mutable_spirit()->set_next_refresh_time(game.server.now() + 5);
  });
  game.tap("btnHead");
  game.advance(1.1);
  EXPECT_EQ(game.textOf("labelSpiritTime"), "00:00:04");
  EXPECT_EQ(game.textOf("labelTockenTime"), _tr("full"));
  EXPECT_EQ(game.textOf("lableMaxRankingName"), _tr("none2"));
  game.picture("home/player-info");

  // These 6 seconds carry the clock past the due time, so the 10 points become 11 and a new
  // countdown of more than a minute begins.
  game.advance(6);
  EXPECT_EQ(game.textOf("labelSpirit"), fmt::format("11/{}", player().getMaxSpirit()));
  // The texts are compared as strings, which orders them by time because the fields have a fixed
  // width with leading zeros.
  EXPECT_GT(game.textOf("labelSpiritTime"), "00:01:00");

  game.tap("menuClose");
  // Set on the client's player while the page is closed. With no refresh time the reopened page
  // has to leave the label empty, and the time has to stay 0 after two seconds of ticking.
  player().setNextSpiritRefreshTime(0);
  game.tap("btnHead");
  game.advance(2.1);
  EXPECT_EQ(game.node("PlayerInfoView").find<Label>("labelSpiritTime")->text(), "");
  EXPECT_EQ(player().getNextSpiritRefreshTime(), 0);

  // The profile covers the bottom menu, so no tap leaves the city while it is open; a jump such as a guide's
  // does.
  navigator().go(route::Bag{});
  EXPECT_FALSE(game.shows("PlayerInfoView"));
}

TEST_F(HomeJourney, TheInfoPageLeavesOutWhatAMissingRowWouldGive) {
  start();
  // The row goes after the login, and the page is opened after that. The level itself comes from
  // the player and still shows, while the two labels that depend on the row stay empty.
  support::dropRow("charlevel", player().getLevel());
  game.tap("btnHead");
  const auto textOf = [this](const char* name) {
    return game.node("PlayerInfoView").find<Label>(name)->text();
  };
  EXPECT_EQ(textOf("lableLevel"), std::to_string(player().getLevel()));
  EXPECT_EQ(textOf("lableWallBlood"), "");
  EXPECT_EQ(textOf("labelYingzhaiBlood"), "");
  EXPECT_TRUE(game.log().contains("charlevel has no row"));
}

TEST_F(HomeJourney, APickedAvatarReachesTheServerAndTheHeader) {
  start();
  const int before = player().getAvatar();
  game.tap("btnHead");
  game.advance(0.6);
  game.tap("menuHead");
  const Vec2 spot = game.node("nodeScroll").toWorld({250, 350});
  // A slide of 11 units that begins on an avatar has to count as a drag and pick nothing, so the
  // picker is still open afterwards. The same spot is then tapped without moving.
  game.drag(spot, spot + Vec2{11, 0});
  ASSERT_TRUE(game.shows("nodeScroll"));

  game.tapAt(spot);
  EXPECT_TRUE(game.shows("lableName"));
  EXPECT_NE(player().getAvatar(), before);
  EXPECT_EQ(player().getAvatar(), game.serverPlayer().common().avatar());
  EXPECT_EQ(game.find<HomeTop>()->getAvatar(), player().getAvatar());
  game.tap("menuHead");
  game.picture("home/avatar-picker");
}

TEST_F(HomeJourney, AnAvatarWithoutAGeneralLeavesTheOldHead) {
  start();
  const Node* head = headIn(game.node("HomeTop"));
  game.editPlayer([](standin::Player& player) { player.common().set_avatar(987654); });
  // The same pointer as before the edit means that the header kept its old picture. The info page
  // is built afterwards and has no earlier picture to keep, so its container is empty.
  EXPECT_EQ(headIn(game.node("HomeTop")), head);
  game.tap("btnHead");
  EXPECT_TRUE(game.node("PlayerInfoView").find("headContainer")->children().empty());
}

}  // namespace
}  // namespace client
