#include "client/view/rank_match/PvpRankMatchReportListItem.h"
#include "client/view/rank_match/PvpRankMatchReportView.h"
#include "config/deed.pb.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "standin/core/Game.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"

namespace client {
namespace {

// The ladder's rules in the tables.
constexpr int kTries = 5;
// Each price serves twice, in the question passed to answer() and in the expected fall in gold.
constexpr int kClearCost = 20;
constexpr int kTryCost = 50;

// The clock is read when the edit is applied to the player, not when it is built, so the cooldown
// starts at its full length. A last_time of 0 means no cooldown. ladderRecord(1, true), for
// example, leaves four of the five tries and a running cooldown.
players::Edit ladderRecord(int usedTries, bool isCooling) {
  return [usedTries, isCooling](standin::Player& player) {
    auto& ladder = player.part<record::Ladder>();
    ladder.set_use_count(usedTries);
    ladder.set_last_time(isCooling ? player.game().clock().now() : 0);
  };
}

TEST_F(CompetitiveJourney, LadderHeldHeadPreviewsAChallengeFightsAndComesBackInCooldown) {
  start();
  openLadder();
  picture("ladder");
  EXPECT_EQ(game.textOf("labelTries"), std::to_string(kTries));
  EXPECT_TRUE(game.shows("btnRefresh"));

  // The callback runs while the finger is still down, which is when the preview has to be up. A
  // tenth of a second after the release it must be gone.
  game.hold(*game.node("nodeHead1").children().front(), 0.5, [this] {
    EXPECT_TRUE(game.shows("PvpRankMatchPlayerDetailView"));
    picture("ladder-preview");
  });
  game.advance(0.1);
  EXPECT_FALSE(game.shows("PvpRankMatchPlayerDetailView"));

  game.tap("btnChallenge3");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("PvpRankMatchView");
  // Five minutes, less the fight.
  game.waitUntil([this] { return game.showsText("00:04:"); }, 3, "the cooldown's countdown");
  EXPECT_EQ(game.textOf("labelTries"), std::to_string(kTries - 1));
  EXPECT_TRUE(game.shows("btnClearCd"));
  picture("ladder-cooldown");

  // Read after the fight, so that whatever the fight paid does not blur the price of clearing the
  // cooldown.
  const int64_t before = gold();
  game.tap("btnClearCd");
  answer(_tr("cost_%{price}_reset_cd", {{"price", kClearCost}}));
  game.waitFor("btnRefresh", 3);
  EXPECT_EQ(gold(), before - kClearCost);
  EXPECT_FALSE(game.shows("btnClearCd"));
  // The server's record must be back at 0, the value for no cooldown; the button's return alone
  // could be the screen's doing.
  EXPECT_EQ(serverLadder().last_time(), 0);
}

TEST_F(CompetitiveJourney, LadderPaidCooldownStartsTheFightByItself) {
  start(players::veteran().with(ladderRecord(1, true)));
  openLadder();
  const int64_t before = gold();
  game.tap("btnChallenge2");
  picture("ladder-clear-question");
  answer(_tr("cost_%{price}_reset_cd", {{"price", kClearCost}}));
  // There is no second tap on the challenge: paying has to lead on to the chosen opponent's fight.
  game.waitFor("btnStartBattle", 5);
  EXPECT_EQ(gold(), before - kClearCost);
  picture("ladder-paid-fight");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("PvpRankMatchView");
  // One try was seeded and one fight was fought, so paying off the cooldown must not count as a
  // try.
  EXPECT_EQ(serverLadder().use_count(), 2);
}

TEST_F(CompetitiveJourney, LadderCooldownThatRunsOutBringsBackTheRefreshByItself) {
  start(players::veteran().with([](standin::Player& player) {
    // Two of the five minutes are left, more than the city's hint takes to pass.
    player.part<record::Ladder>().set_last_time(player.game().clock().now() - 180);
  }));
  openLadder();
  EXPECT_TRUE(game.showsText(_tr("rank_match_clear_cd")));
  EXPECT_FALSE(game.showsText(_tr("rank_match_refresh")));
  // The cooldown's line, the lowest but the foot's buttons, stands clear of a passing notice.
  passANotice();
  EXPECT_TRUE(game.shows("noticeText"));
  EXPECT_THAT(hiddenByTheStrip(), testing::IsEmpty());
  picture("ladder-notice");
  // At most 120 seconds were left at the start, so 125 more pass the end without a tap.
  game.advance(125);
  EXPECT_TRUE(game.showsText(_tr("rank_match_refresh")));
  EXPECT_FALSE(game.showsText(_tr("rank_match_clear_cd")));
}

TEST_F(CompetitiveJourney, LadderWithoutTriesBuysOneAndFights) {
  start(players::veteran().with(ladderRecord(kTries, false)));
  openLadder();
  EXPECT_EQ(game.textOf("labelTries"), "0");
  EXPECT_FALSE(game.node<engine::Button>("btnRefresh").isEnabled());
  picture("ladder-no-tries");

  const int64_t before = gold();
  game.tap("btnChallenge1");
  answer(_tr("ask_buy_rank_match%{price}", {{"price", kTryCost}}));
  game.waitFor("btnStartBattle", 5);
  EXPECT_EQ(gold(), before - kTryCost);
  EXPECT_EQ(serverLadder().bought_count(), 1);
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("PvpRankMatchView");
  // Five tries plus the bought one, less six used, leaves none again.
  EXPECT_EQ(game.textOf("labelTries"), "0");
}

// Nobody else stands on the ladder, so a search finds nobody.
void aloneOnTheLadder(standin::Player& player) {
  // The list hands out const players, so each one is looked up again by id to be changed. A place
  // of 0 takes a player off the ladder; the player under test keeps their own.
  for (const standin::Player* other : player.game().players().all()) {
    if (other->id() != player.id())
      player.game().players().find(other->id())->deeds().set(cfg::LADDER_PLACE, 0);
  }
}

TEST_F(CompetitiveJourney, LadderSearchThatFindsNobodyStillOffersToSearchAgain) {
  start(players::veteran().with(aloneOnTheLadder));
  support::tapBuilding(game, "sprite_jingjichang0");
  game.waitFor("PvpRankMatchView");
  // No opponent will appear to wait for, so the player's own place tells that the ladder's data
  // has arrived.
  game.waitUntil([this] { return !game.textOf("labelOwnRank").empty(); }, 5, "the player's place");
  EXPECT_EQ(game.textOf("labelTries"), std::to_string(kTries));
  EXPECT_TRUE(game.shows("btnRefresh"));
  EXPECT_FALSE(game.shows("nodeTarget1"));
  picture("ladder-nobody");
  game.tap("btnRefresh");
  game.advance(1);
  EXPECT_TRUE(game.shows("btnRefresh"));
}

// A review brings the player back to the row they left; the close button forgets it.
TEST_F(CompetitiveJourney, LadderReportReviewReopensTheListWhereItWas) {
  // Older fights, which cannot be replayed, fill more than the list shows. The last of them has no time, and
  // lands in a row that showed another's age.
  start(players::veteran().with(pastLadderReports(14, true)));
  openLadder();
  game.tap("btnChallenge3");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("PvpRankMatchView");
  game.tap("rankListHandler");
  game.waitFor("HomeRankView");
  picture("ladder-ranking");
  game.tap("bn_close");
  game.tap("ruleHandler");
  game.waitFor("PvpRankMatchRuleView");
  picture("ladder-rules");
  game.tap("closeHandler");
  game.advance(0.3);

  game.tap("reportsHandler");
  game.waitFor("PvpRankMatchReportView");
  // Counts the shown report rows that rest at x 0. A row still sliding in has another x, so the
  // count grows while the show runs and holds still once it is over.
  const auto rowsInPlace = [] {
    return std::ranges::count_if(support::sight::shownNodes([](const engine::Node& node) {
                                   return dynamic_cast<const PvpRankMatchReportListItem*>(&node);
                                 }),
                                 [](const engine::Node* row) { return row->position().x == 0; });
  };
  const auto flyingIn = rowsInPlace();
  picture("ladder-reports");
  EXPECT_LT(flyingIn, rowsInPlace()) << "the rows fly in";
  auto* table = game.find<engine::TableView>();
  ASSERT_NE(table, nullptr);
  // The list must be scrolled well away from its start, or the later checks of a kept and a
  // forgotten offset would prove nothing.
  game.scrollUntil(*table, [&] { return table->offset().y >= table->maxOffset().y; });
  game.advance(1);
  const float offset = table->offset().y;
  const engine::TableCell* untimed = table->cellAt(13);
  ASSERT_NE(untimed, nullptr);
  EXPECT_EQ(untimed->find<engine::TextNode>("labelTime")->text(), "");
  picture("ladder-reports-scrolled");
  // The loop has no bound of its own. It relies on the fight fought above, whose report can be
  // replayed, to supply an enabled button among the disabled ones of the older fights.
  for (size_t row = 0;; ++row) {
    auto& review = game.node<engine::Button>("btnReview", row);
    if (review.isEnabled()) {
      game.tap(review);
      break;
    }
  }
  game.watchReview();
  game.waitFor("PvpRankMatchReportView", 3);
  // The table is looked up anew because the earlier pointer belongs to the list that was open
  // before the review.
  EXPECT_FLOAT_EQ(game.find<engine::TableView>()->offset().y, offset);
  const auto reopened = rowsInPlace();
  game.advance(1);
  // A slide still under way would bring more rows to x 0 within this second, so equal counts mean
  // that none ran.
  EXPECT_EQ(reopened, rowsInPlace()) << "back where it was, without the show";
  picture("ladder-reports-back");

  // A report goes to the world once; each tap says so.
  game.tap("btnShare", 0);
  game.tap("btnShare", 0);
  EXPECT_TRUE(game.showsText(_tr("report_shared")));

  game.tap("closeHandler");
  game.advance(0.3);
  game.tap("reportsHandler");
  game.waitFor("PvpRankMatchReportView");
  EXPECT_NE(game.find<engine::TableView>()->offset().y, offset) << "closed, it starts at the top again";
}

}  // namespace
}  // namespace client
