#include <algorithm>

#include "client/common/Strings.h"
#include "client/model/Navigator.h"
#include "client/model/arena/Arena.h"
#include "client/view/arena/ArenaEnterEffectAnimation.h"
#include "client/view/arena/ArenaPortraitView.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "protocol/arena.pb.h"
#include "standin/arena.pb.h"
#include "standin/arena/Arena.h"
#include "standin/core/Game.h"

namespace client {
namespace {

using support::StandinHost;

constexpr int64_t kHour = 3600;
// The server's day starts at 10:00 and the arena is open from 12:00 to 22:00.
constexpr int64_t kOpening = StandinHost::kStartTime + 2 * kHour;
constexpr int64_t kClosing = StandinHost::kStartTime + 12 * kHour;
// The tables' price of one more search.
constexpr int kSearchCost = 20;

void waitForRecord(support::Game& game) {
  game.waitUntil([&game] { return !game.textOf("label_remain_times").empty(); }, 3, "the arena's record");
}

// By the city's arena icon, which shows while the arena is open.
void openArena(support::Game& game) {
  game.waitFor("menu_arena", 3);
  game.tap("menu_arena");
  game.waitFor("ArenaView", 3);
  waitForRecord(game);
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
}

const record::Arena& serverArena(support::Game& game) { return game.serverPlayer().part<record::Arena>(); }

void everyBotLeaves(support::Game& game) {
  game.server.editWorld([](standin::Game& world) {
    for (const auto* each : world.players().all())
      world.players().at(each->id()).part<record::Arena>().set_leaves_matches(true);
  });
}

TEST_F(CompetitiveJourney, ArenaPreviewCountsDownAndTheOpenPushLetsThePlayerIn) {
  game.server.setTime(kOpening - 40);
  start();
  openArenaPreview();
  EXPECT_TRUE(game.shows("node_next"));
  EXPECT_FALSE(game.shows("node_enter"));
  EXPECT_TRUE(game.textOf("label_timer").starts_with("00:00:"));
  EXPECT_FALSE(Arena::Instance().getLastRankLists().empty()) << "the rankings are pushed at login";
  picture("arena_preview");

  // The second tier's players replace the first's, and a tier that nobody has reached shows none.
  game.tap("arenaTab2");
  game.advance(0.3);
  EXPECT_TRUE(game.shows("label_name"));
  picture("arena_preview_tab");
  // Nobody has reached the last tier: its tab shows no one, not the last tier's players.
  game.tap("arenaTab4");
  game.advance(0.3);
  EXPECT_FALSE(game.shows("label_name"));
  game.tap("arenaTab1");

  game.advance(41);
  EXPECT_EQ(Arena::Instance().getSeverState(), ArenaState::ARENA_OPEN);
  EXPECT_TRUE(game.shows("node_enter"));
  picture("arena_open_push");

  game.tap("btn_enter");
  game.waitFor("ArenaView", 3);
  waitForRecord(game);
}

TEST_F(CompetitiveJourney, ArenaSearchIsCancelledThenMatchedAndTheFightReturnsToTheArena) {
  game.server.setTime(kOpening + kHour);
  start();
  openArena(game);
  picture("arena");
  const std::string searchesBefore = game.textOf("label_remain_times");

  game.tap("btn_search");
  game.advance(1.2);
  EXPECT_TRUE(game.shows("nodeCancle"));
  EXPECT_FALSE(game.shows("btn_search"));
  picture("arena_search");

  game.tap("btn_cancel");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("nodeCancle"));
  EXPECT_TRUE(game.shows("btn_search"));
  EXPECT_EQ(serverArena(game).search_since(), 0);
  picture("arena_cancel");

  game.tap("btn_search");
  game.waitFor("btnStartBattle", 3 + standin::Arena::kMatchDelay);
  EXPECT_EQ(serverArena(game).search(), 1);
  // The opponent's cards follow the player's placing, and the overlay brings them in.
  game.waitFor("ArenaEnterEffectAnimation", 3);
  game.advance(0.2);
  game.picture("competitive/arena_overlay_start");
  game.waitUntil([&] { return game.shows("card_front_8"); }, 4, "the opponent's cards");
  game.advance(0.6);
  EXPECT_FALSE(game.textOf("label_defender_name").empty());
  picture("arena_overlay");
  game.fightToTheEnd();
  EXPECT_FALSE(game.shows("ArenaEnterEffectAnimation")) << "the cards leave with the result";
  picture("arena_replay");
  game.leaveResult();
  game.waitFor("ArenaView", 5);
  waitForRecord(game);
  EXPECT_EQ(std::stoi(game.textOf("label_remain_times")), std::stoi(searchesBefore) - 1);
}

TEST_F(CompetitiveJourney, ArenaBuysASearchWhenNoneAreLeft) {
  game.server.setTime(kOpening + kHour);
  start(
      players::veteran().with([](standin::Player& player) { player.part<record::Arena>().set_search(99); }));
  openArena(game);
  EXPECT_EQ(game.textOf("label_remain_times"), "0");
  EXPECT_TRUE(game.shows("btnBuyCount"));
  const int64_t before = gold();
  game.tap("btnBuyCount");
  picture("arena_buy_question");
  answer(_tr("spend_%{count}_for_challenge?", {{"count", kSearchCost}}));
  game.waitUntil([this] { return game.textOf("label_remain_times") == "1"; }, 3, "the bought search");
  EXPECT_EQ(gold(), before - kSearchCost);
  EXPECT_FALSE(game.shows("btnBuyCount"));
  picture("arena_buy_search");
}

// Short of gold for one more search, the player is asked to recharge, and his yes leads to the recharge page.
TEST_F(CompetitiveJourney, ArenaSearchWithTooLittleGoldAsksToRecharge) {
  game.server.setTime(kOpening + kHour);
  start(players::veteran().with([](standin::Player& player) {
    player.part<record::Arena>().set_search(99);
    player.common().set_money(kSearchCost - 1);
  }));
  openArena(game);
  game.tap("btnBuyCount");
  answer(_tr("spend_%{count}_for_challenge?", {{"count", kSearchCost}}));
  game.waitForText(_tr("money_limit_ask"), 2);
  picture("arena_buy_no_gold");
  EXPECT_EQ(gold(), kSearchCost - 1);
  EXPECT_EQ(game.server.countRequests<proto::PVPArenaBuyChanceC2S>(), 0);
  game.tapText(_tr("ok"));
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::SHOP_CONTROLLER));
}

TEST_F(CompetitiveJourney, ArenaOpponentWhoDropsOutGivesTheWinAtOnce) {
  game.server.setTime(kOpening + kHour);
  start();
  everyBotLeaves(game);
  openArena(game);
  const int64_t coins = game.serverPlayer().common().coin();
  game.tap("btn_search");
  game.waitFor("btnCloseResult", 5 + standin::Arena::kMatchDelay);
  picture("arena_disconnect_win");
  EXPECT_GT(game.serverPlayer().common().coin(), coins);
  EXPECT_EQ(serverArena(game).keep_win(), 1);
  game.leaveResult();
  game.waitFor("ArenaView", 5);
}

TEST_F(CompetitiveJourney, ArenaClosePushEndsTheDay) {
  game.server.setTime(kClosing - 30);
  start();
  openArena(game);
  EXPECT_TRUE(game.showsText("00:00:"));
  game.advance(35);
  EXPECT_EQ(Arena::Instance().getSeverState(), ArenaState::ARENA_CLOSE);
  EXPECT_EQ(game.textOf("label_remain_time"), _tr(Strings::ARENAVIEW_FINISH));
  EXPECT_FALSE(game.node<engine::Button>("btn_search").isEnabled());
  picture("arena_close_push");
}

// The countdown reaches the close before the server's push says so: the day is over all the same, and the
// time to the next opening is not shown as time left.
TEST_F(CompetitiveJourney, ArenaCountdownThatEndsBeforeTheClosePushFinishesTheDay) {
  game.server.setTime(kClosing - 120);
  start();
  openArena(game);
  ASSERT_LT(game.server.now(), kClosing - 5);
  game.server.holdReplies();
  game.advance(static_cast<double>(kClosing - game.server.now() + 3));
  EXPECT_EQ(Arena::Instance().getSeverState(), ArenaState::ARENA_OPEN) << "the push is held back";
  EXPECT_EQ(game.textOf("label_remain_time"), _tr(Strings::ARENAVIEW_FINISH));
  EXPECT_FALSE(game.node<engine::Button>("btn_search").isEnabled());
  game.advance(2);
  EXPECT_EQ(game.textOf("label_remain_time"), _tr(Strings::ARENAVIEW_FINISH)) << "and it stays so";
  game.server.releaseReplies();
  game.advance(1);
}

// The arena's record has not come when the spinner gives up: there is no tier to price a search by, and the
// buy button, which nothing has hidden yet, asks nothing.
TEST_F(CompetitiveJourney, ArenaBuyButtonBeforeTheRecordAsksNothing) {
  game.server.setTime(kOpening + kHour);
  start();
  game.waitFor("menu_arena", 3);
  game.server.setReplyDelay(20);
  game.tap("menu_arena");
  game.waitForText(_tr("connect_timeout"), 17);
  game.tapText(_tr("ok"));
  game.advance(0.3);
  ASSERT_FALSE(Arena::Instance().getSelfPlayer());
  game.tap("btnBuyCount");
  game.advance(0.6);
  EXPECT_FALSE(game.showsText(_tr("spend_%{count}_for_challenge?", {{"count", kSearchCost}})));
  game.server.setReplyDelay(0);
  // The late reply is still heard.
  game.advance(6);
  waitForRecord(game);
}

// The search, its cancel, the store and the time left stay in sight while a notice passes.
TEST_F(CompetitiveJourney, ArenaHidesNothingUnderAPassingNotice) {
  game.server.setTime(kOpening + kHour);
  start();
  openArena(game);
  passANotice();
  EXPECT_TRUE(game.shows("noticeText"));
  EXPECT_THAT(hiddenByTheStrip(), testing::IsEmpty()) << "before the search";
  picture("arena_notice");
  game.tap("btn_search");
  game.advance(1.2);
  EXPECT_THAT(hiddenByTheStrip(), testing::IsEmpty()) << "while searching";
  picture("arena_notice_search");
  game.tap("btn_cancel");
  game.advance(0.5);
}

TEST_F(CompetitiveJourney, ArenaBannerCountsEachSidesLeadAndWritesNamesOneCharacterToALine) {
  const struct {
    int attacker, defender;
    const char *attackerUp, *defenderUp;
  } streaks[] = {{5, 2, "x0", "x3"}, {2, 5, "x3", "x0"}, {4, 4, "x0", "x0"}};
  for (const auto& each : streaks) {
    const auto [attackerUp, defenderUp] = ArenaEnterEffectAnimation::upTexts(each.attacker, each.defender);
    EXPECT_EQ(attackerUp, each.attackerUp);
    EXPECT_EQ(defenderUp, each.defenderUp);
  }
  EXPECT_EQ(ArenaPortraitView::verticalName("诸葛孔明"), "诸\n葛\n孔\n明\n");
  // Names of other widths keep every character whole.
  EXPECT_EQ(ArenaPortraitView::verticalName("Lü布"), "L\nü\n布\n");
}

}  // namespace
}  // namespace client
