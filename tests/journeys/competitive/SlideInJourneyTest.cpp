#include <vector>

#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/frames/TabControlItem.h"
#include "client/view/expedition/ExpeditionRankListPopView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "standin/core/Game.h"
#include "standin/expedition/Raids.h"
#include "standin/player/Players.h"
#include "standin/raids.pb.h"

namespace client {
namespace {

using support::StandinHost;

// Past the wait before a slide, and before the first row is in.
constexpr double kBeforeTheSlide = 0.05;
// Long enough for a screenful of rows to have come to rest.
constexpr double kSlideOver = 1.5;

// Where each row of the first `count` cells of the list stands, across.
std::vector<float> rowStarts(support::Game& game, const std::string& list, int count) {
  auto& table = game.node<engine::TableView>(list);
  std::vector<float> starts;
  for (int index = 0; index < count; ++index) {
    const engine::TableCell* cell = table.cellAt(index);
    if (!cell || cell->children().empty()) break;
    starts.push_back(cell->children().front()->position().x);
  }
  return starts;
}

// The first row comes from the left, the next from the right; then every row rests in its cell.
void expectSlideFromAlternateSides(support::Game& game, const std::string& list, const std::string& name) {
  const auto starts = rowStarts(game, list, 2);
  ASSERT_EQ(starts.size(), 2u) << list;
  EXPECT_LT(starts[0], 0) << list;
  EXPECT_GT(starts[1], 0) << list;
  // Caught on the way in.
  game.waitUntil([&] { return rowStarts(game, list, 1).at(0) > starts[0]; }, 1, "the rows to set out");
  game.picture("competitive/" + name + "_sliding");
  game.advance(kSlideOver);
  for (const float x : rowStarts(game, list, 4)) EXPECT_EQ(x, 0) << list;
  game.picture("competitive/" + name + "_slid");
}

void expectRowsAtRest(support::Game& game, const std::string& list) {
  game.advance(kBeforeTheSlide);
  const auto starts = rowStarts(game, list, 3);
  ASSERT_FALSE(starts.empty()) << list;
  for (const float x : starts) EXPECT_EQ(x, 0) << list << " came in without a tab choice";
}

// Several made-up players have raided the player, and at least two of them have won.
players::Edit raidedByMany() {
  return [](standin::Player& player) {
    auto& game = player.game();
    for (const char* nickname : {"江东猛虎", "卧龙听雨", "铜雀春深"}) {
      standin::Player* raider = game.players().findByNickname(nickname);
      ASSERT_NE(raider, nullptr);
      const auto before = player.part<record::Raids>().enemies_size();
      for (int tries = 0; tries < 20 && player.part<record::Raids>().enemies_size() == before; ++tries)
        game.feature<standin::Raids>().raidFrom(*raider, player);
    }
    player.part<proto::PlayerPVPBaseInfo>().set_protecttime(0);
  };
}

TEST_F(CompetitiveJourney, ExpeditionListsSlideInAfterEachTabChoiceButNotOnARankListSwitch) {
  start(players::veteran().with(raidedByMany()));
  game.tap("bottomEntry2");
  game.waitFor("ExpeditionView");
  game.waitUntil([] { return gameData().getExpeditionInstance()->getPVPQueryFlag(); }, 5, "the raid data");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  ASSERT_GE(gameData().getExpeditionInstance()->getKeepWinRanks().size(), 2u);

  // The raid tab, chosen as the screen was made, armed the rows of the rank lists.
  game.tap("btn_home_rank_list");
  game.waitFor("ExpeditionRankListPopView", 2);
  expectSlideFromAlternateSides(game, "expeditionRankList", "expedition_ranks");
  // The popup does not arm the slide itself: another list shows at once.
  game.tap("btnMaxRank");
  expectRowsAtRest(game, "expeditionRankList");
  game.tap("closeHandler");
  game.advance(0.5);

  ASSERT_GE(gameData().getExpeditionInstance()->getReports().size(), 2u);
  game.tap("tab2");
  game.waitFor("ExpeditionBattleReportItem", 2);
  expectSlideFromAlternateSides(game, "expeditionReports", "expedition_reports");

  ASSERT_GE(gameData().getExpeditionInstance()->getEnemys().size(), 2u);
  game.tap("tab3");
  game.waitFor("ExpeditionEnemyListItem", 2);
  expectSlideFromAlternateSides(game, "expeditionEnemies", "expedition_enemies");

  // The enemies' list took the slide; the raid tab's choice arms it again for the rank lists.
  game.tap("tab1");
  game.advance(0.5);
  game.tap("btn_home_rank_list");
  game.waitFor("ExpeditionRankListPopView", 2);
  EXPECT_LT(rowStarts(game, "expeditionRankList", 1).at(0), 0);
}

TEST_F(CompetitiveJourney, LadderReportRowsSlideInFromAlternateSides) {
  start(players::veteran().with(pastLadderReports(8)));
  openLadder();
  game.tap("reportsHandler");
  game.waitFor("PvpRankMatchReportView");
  expectSlideFromAlternateSides(game, "rankMatchReports", "ladder_reports");
}

constexpr int64_t kHour = 3600;
constexpr int64_t kBeforeOpening = StandinHost::kStartTime + kHour;

bool lit(support::Game& game, int tab) {
  return game.node<TabControlItem>("arenaTab" + std::to_string(tab)).getSelected();
}

TEST_F(CompetitiveJourney, ArenaTierTabLightsWhilePressedAndTheChosenOneAgainOnScroll) {
  game.server.setTime(kBeforeOpening);
  start();
  openArenaPreview();
  game.advance(0.6);
  // The first tier's list shows, but no tab is made lit.
  EXPECT_TRUE(game.shows("label_name"));
  EXPECT_FALSE(lit(game, 1));
  EXPECT_FALSE(lit(game, 2));
  game.picture("competitive/arena_tabs_built");

  // A press lights the tab; the finger leaving it, up and out of the strip, puts the light out.
  engine::TouchDispatcher& finger = engine::TouchDispatcher::Instance();
  const engine::Vec2 onTab = game.spotOn(game.node("arenaTab2"));
  finger.press(onTab);
  game.advance(0.3);
  EXPECT_TRUE(lit(game, 2));
  game.picture("competitive/arena_tab_pressed");
  const engine::Vec2 away = onTab + engine::Vec2{0, 120};
  for (int step = 1; step <= 6; ++step) {
    finger.move(onTab + (away - onTab) * (static_cast<float>(step) / 6));
    game.advance(1.0 / 60);
  }
  EXPECT_FALSE(lit(game, 2));
  finger.release(away);
  game.advance(0.3);
  EXPECT_FALSE(lit(game, 2)) << "released outside, the tab was not chosen";
  game.picture("competitive/arena_tab_released_outside");

  // A tap chooses the tab; pressing it and leaving puts it out, and a scroll of the strip lights it again.
  game.tap("arenaTab2");
  game.advance(0.3);
  EXPECT_TRUE(lit(game, 2));
  EXPECT_FALSE(lit(game, 1));
  finger.press(onTab);
  game.advance(0.1);
  for (int step = 1; step <= 6; ++step) {
    finger.move(onTab + (away - onTab) * (static_cast<float>(step) / 6));
    game.advance(1.0 / 60);
  }
  finger.release(away);
  game.advance(0.3);
  EXPECT_FALSE(lit(game, 2));
  const engine::Vec2 along = game.spotOn(game.node("arenaTab1"));
  game.drag(along, along + engine::Vec2{-60, 0});
  game.advance(0.5);
  EXPECT_TRUE(lit(game, 2)) << "the strip scrolled";
  game.picture("competitive/arena_tab_chosen");
}

}  // namespace
}  // namespace client
