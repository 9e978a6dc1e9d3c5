/*
 * Plays the expedition from the city's bottom menu through searches, raids, reports, revenge, rank
 * lists and awards, and ends with the rules of its texts. Each test shapes the server's player
 * with edits before login, drives the screen by taps, and compares what is shown with the server's
 * record. Costs are checked by the tokens left, so the starting number and the steps before a
 * check belong together. The config tables supply many expected values, while others are written
 * out and must follow the tables when these change. A battle replaces the screen, so nodes must be
 * looked up again after it.
 */
#include <fmt/format.h>

#include "base/Date.h"
#include "client/config/AllConfig.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/frames/TabControlItem.h"
#include "client/view/component/frames/TabMenu.h"
#include "client/view/component/popup/MessageBox.h"
#include "client/view/expedition/BattleReportList.h"
#include "client/view/expedition/ExpeditionView.h"
#include "config/card.pb.h"
#include "config/expedition.pb.h"
#include "engine/widget/Button.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "journeys/competitive/ExpeditionSteps.h"
#include "protocol/expedition.pb.h"
#include "standin/core/Game.h"
#include "standin/expedition/Raids.h"
#include "standin/player/Players.h"
#include "standin/raids.pb.h"

namespace client {
namespace {

using namespace expedition;

// The expedition's rules in the tables: a search costs one token and needs one more for the attack.
constexpr int kSearchAndAttack = 2;
constexpr int kDrums = 22401010;
// Seconds that a found target stays open to attack. The tests wait two more to be past the end.
constexpr int kWindow = 30;
constexpr char kRaider[] = "江东猛虎";

players::Edit withDrums() {
  return [](standin::Player& player) { player.treasury().grant(standin::Reward::item(kDrums, 1)); };
}

// A made-up player has raided the player before he logs in, and won.
players::Edit raidedBy(const char* nickname) {
  // Runs before login, so the raid is already in the record when the screen first asks for its
  // data. A won raid is recognised by the first entry among the player's enemies, and the tries
  // stop there or after twenty.
  return [nickname](standin::Player& player) {
    auto& game = player.game();
    standin::Player* raider = game.players().findByNickname(nickname);
    ASSERT_NE(raider, nullptr);
    // Until the raider wins: the dice of a fight may favour the defence.
    for (int tries = 0; tries < 20 && player.part<record::Raids>().enemies().empty(); ++tries)
      game.feature<standin::Raids>().raidFrom(*raider, player);
    // A raid can leave the beaten player under protection. It is cleared because a protected
    // player is asked a question before a challenge, and the tests that use this edit expect none.
    player.part<proto::PlayerPVPBaseInfo>().set_protecttime(0);
  };
}

// Looked up at each call: a battle takes the screen away and the return brings a new one, so a
// kept reference would not last through a fight.
ExpeditionView& view(support::Game& game) { return game.node<ExpeditionView>("ExpeditionView"); }
const proto::PlayerPVPBaseInfo& serverRaids(support::Game& game) {
  return game.serverPlayer().part<proto::PlayerPVPBaseInfo>();
}
// Read from the server's record and not from the screen, so the checks count what was really
// charged.
int tokens(support::Game& game) { return game.serverPlayer().daily().command().current(); }

// The tokens go from 10 to 9 with the search and to 8 with the attack. The drums granted here are
// what btnAddBuffer uses, and using them puts btnStartBattleBuffer in the place of btnStartBattle.
TEST_F(CompetitiveJourney, ExpeditionSearchOpensTheGateAttacksWithDrumsAndComesBack) {
  start(players::veteran().with(withTokens(10)).with(withDrums()));
  openExpedition(game);
  EXPECT_TRUE(game.shows("btnSearch"));
  EXPECT_FALSE(game.shows("btnStartBattle"));
  picture("expedition_search");

  game.tap("btnSearch");
  // Short enough to catch the gate while it still swings: the animation and the searching state
  // are checked before the wait for their end.
  game.advance(0.4);
  EXPECT_TRUE(game.shows("anim_OpenDoor"));
  EXPECT_TRUE(view(game).isSearching());
  game.picture("competitive/expedition_door");
  game.waitUntil([this] { return !view(game).isSearching(); }, 3, "the gate to open");
  EXPECT_EQ(tokens(game), 9) << "the search is paid";
  EXPECT_FALSE(game.textOf("labelTargetName").empty());
  picture("expedition_target");
  game.advance(1);
  // After a further second the label must have left its full value of 30. Only that it has moved
  // is checked, not the exact number, which depends on how long the waits and the picture took.
  EXPECT_NE(game.textOf("labelLeftTime"), _tr("%{second}sceondleft", {{"second", kWindow}}))
      << "the window counts down";

  game.tap("btnAddBuffer");
  game.waitFor("btnStartBattleBuffer", 3);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  EXPECT_FALSE(game.node<engine::Button>("btnAddBuffer").isEnabled());
  picture("expedition_buff");

  game.tap("btnStartBattleBuffer");
  game.waitUntil([this] { return !game.shows("ExpeditionView"); }, 5, "the battle");
  // The steps of fightAndReturn are taken one by one here, because the result has to be read and
  // pictured before it is closed.
  game.fightToTheEnd();
  game.readResult();
  picture("expedition_result");
  game.tap("btnCloseResult");
  game.claimMainTaskAward();
  game.waitFor("ExpeditionView");
  EXPECT_EQ(tokens(game), 8) << "the attack is paid";
  EXPECT_EQ(game.serverPlayer().part<record::Raids>().reports_size(), 1);
  EXPECT_TRUE(game.shows("btnSearch")) << "a new screen begins in the search state";
  // The client's own list must agree with the single report on the server.
  EXPECT_EQ(gameData().getExpeditionInstance()->getReports().size(), 1u);
}

// The corner of the search shows one general twice, by his head and by a drop picture: either opens his card.
TEST_F(CompetitiveJourney, ExpeditionCornerOpensTheFeaturedGeneralFromTheDropPicture) {
  start();
  openExpedition(game);
  EXPECT_TRUE(game.shows("btnFeaturedDrop"));
  game.tap("btnFeaturedDrop");
  game.advance(0.5);
  ASSERT_TRUE(game.find<OrbitCard>());
  // The expected name hangs on this unit's id, so another featured general needs another id here.
  EXPECT_TRUE(game.showsText(AllConfig::unit().at(12050801).unit_name()));
  picture("expedition_featured_card");
  // The card is removed directly, without a tap, and the test goes on at the search state beneath
  // it.
  game.find<OrbitCard>()->remove();
  game.advance(0.5);

  game.tap("btnSearch");
  game.advance(0.2);
  EXPECT_FALSE(game.shows("btnFeaturedDrop")) << "the corner belongs to the search state alone";
}

TEST_F(CompetitiveJourney, ExpeditionWindowRunsOutAndATabSwitchMidGateLeavesTheButtonsAlive) {
  start(players::veteran().with(withTokens(10)));
  openExpedition(game);
  search(game);
  // 32 seconds outlast the window of 30, and the screen must fall back to the search state by
  // itself, without a tap.
  game.advance(kWindow + 2);
  EXPECT_TRUE(game.shows("btnSearch")) << "the window has run out";
  EXPECT_FALSE(game.shows("btnStartBattle"));

  // The gate is still swinging open when the player looks at the reports and comes back.
  game.tap("btnSearch");
  game.advance(0.3);
  // The switch below means something only if the gate is still moving, so the test stops here if
  // it has already opened.
  ASSERT_TRUE(view(game).isSearching());
  game.tap("tab2");
  game.advance(0.2);
  EXPECT_FALSE(view(game).isSearching());
  game.tap("tab1");
  game.advance(0.2);
  // A full search after the interrupted one shows that the buttons still work: it waits for both
  // the attack button and a target's name. Ten tokens cover all the searches of this test.
  search(game);
  EXPECT_TRUE(game.shows("btnSearchStart"));
}

TEST_F(CompetitiveJourney, ExpeditionTooFewTokensOfferToBuyAndSendNothing) {
  // One token would pay for the search alone, but the attack's token is asked for in advance. So
  // the search must be refused with 1 in hand, and the 1 must remain.
  start(players::veteran().with(withTokens(kSearchAndAttack - 1)));
  openExpedition(game);
  game.tap("btnSearch");
  game.advance(0.6);
  EXPECT_EQ(tokens(game), kSearchAndAttack - 1);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  // No target on the server means that the search was never carried out, which the unchanged
  // tokens alone would not tell.
  EXPECT_EQ(game.serverPlayer().part<record::Raids>().target(), 0);
  picture("expedition_buy_tokens");
}

// The first rank ends at 59 points and a won raid brings 12. The first raid after entering, from 40 to 52,
// only sets the rank that a rise is measured from; the second, to 64, lifts the player into the second rank.
TEST_F(CompetitiveJourney, ExpeditionRankRiseShowsOnTheReturnFromAWin) {
  // With every other player under protection the search has a single possible result, so the
  // target's name can be checked and the weak line-up makes the win certain.
  start(players::veteran()
            .with(withTokens(20))
            .with(leavingOpenOnly(kWeakest))
            .with([](standin::Player& player) {
              player.part<proto::PlayerPVPBaseInfo>().set_player(player.id());
              player.part<proto::PlayerPVPBaseInfo>().set_source(40);
            }));
  openExpedition(game);
  EXPECT_FALSE(game.shows("anim_MilitaryRank"));
  const auto raid = [this] {
    search(game);
    EXPECT_EQ(game.textOf("labelTargetName"), kWeakest);
    // The search helper returns as soon as the button and the name are in sight, which may be
    // while the gate is still moving. The attack waits until the searching state is over.
    game.waitUntil([this] { return !view(game).isSearching(); }, 3, "the search to end");
    game.tap("btnStartBattle");
    fightAndReturn(game);
  };
  raid();
  ASSERT_EQ(serverRaids(game).source(), 52);
  EXPECT_FALSE(game.shows("anim_MilitaryRank")) << "the first change only sets the rank";
  game.advance(1);
  // The beaten player's protection would hide him from the next search.
  game.server.editWorld([](standin::Game& world) {
    world.players().findByNickname(kWeakest)->part<proto::PlayerPVPBaseInfo>().set_protecttime(0);
  });

  raid();
  // 52 and 12 make 64; the check asks only for the 60 points at which the second rank begins.
  ASSERT_GE(serverRaids(game).source(), 60);
  EXPECT_TRUE(game.shows("anim_MilitaryRank"));
  game.advance(1.2);
  game.picture("competitive/expedition_rank_up");
  // The mark of a change is already cleared while the animation plays, so the same rise is not
  // left waiting for the next return.
  EXPECT_FALSE(gameData().getExpeditionInstance()->getIsRankChanged());
  game.advance(2);
  EXPECT_FALSE(game.shows("anim_MilitaryRank")) << "it takes itself away";
}

TEST_F(CompetitiveJourney, ExpeditionDefenceEditorLeadsBackToTheScreen) {
  start(players::veteran());
  openExpedition(game);
  game.tap("btnFormation");
  game.waitFor("BattleFormationView", 5);
  picture("expedition_defence");
  game.tap("btnLeaveFormation");
  game.waitFor("ExpeditionView", 5);
  EXPECT_TRUE(game.shows("btnSearch"));
}

TEST_F(CompetitiveJourney, ExpeditionReportsShareReviewAndEnemiesTakeRevenge) {
  // The raid made before login supplies both lists: a report under tab2 and the raider as an enemy
  // under tab3.
  start(players::veteran().with(withTokens(10)).with(raidedBy(kRaider)));
  openExpedition(game);

  game.tap("tab2");
  game.waitFor("ExpeditionBattleReportItem", 2);
  EXPECT_TRUE(game.showsText(_tr("%{playerName}attack_you", {{"playerName", kRaider}})));
  picture("expedition_reports");
  game.tap("btnShare");
  game.waitForText(_tr("report_shared"), 2);
  game.advance(2.5);

  game.tap("btnReview");
  game.waitUntil([this] { return !game.shows("ExpeditionView"); }, 5, "the replay");
  // A replay ends at btnLeaveReview and not at a battle's result, so fightAndReturn, which leaves
  // a result, does not fit here.
  game.fightToTheEnd();
  game.waitFor("btnLeaveReview", 10);
  picture("expedition_review");
  game.tap("btnLeaveReview");
  game.waitFor("ExpeditionView");

  game.tap("tab3");
  game.waitFor("ExpeditionEnemyListItem", 2);
  // The rows slide in.
  game.advance(0.5);
  EXPECT_TRUE(game.showsText(kRaider));
  picture("expedition_enemies");
  game.tap("btnAttack");
  fightAndReturn(game);
  EXPECT_EQ(tokens(game), 8) << "a revenge costs two tokens";
  EXPECT_FALSE(game.shows("ExpeditionRankListPopView")) << "only a challenge reopens the rank lists";
}

TEST_F(CompetitiveJourney, ExpeditionRankListChallengeReopensTheLists) {
  start(players::veteran().with(withTokens(10)));
  openExpedition(game);
  game.tap("btn_home_rank_list");
  game.waitFor("ExpeditionRankListPopView", 2);
  game.tap("btnMaxRank");
  game.waitFor("ExpeditionRankRow", 3);
  EXPECT_FALSE(game.shows("spriteEmpty"));
  EXPECT_TRUE(game.shows("spriteArrow")) << "more rows lie below";
  picture("expedition_rank_list");
  game.tap("btnChallenge");
  // Waiting here first leaves a moment between the screens in which the popup can be checked. The
  // same wait inside fightAndReturn is then met at once.
  game.waitUntil([&] { return !game.shows("ExpeditionView"); }, 5, "the battle");
  EXPECT_FALSE(game.shows("ExpeditionRankListPopView")) << "the lists leave with their screen";
  fightAndReturn(game);
  // The popup comes back at the streak list and not at the one the challenge was made from, so the
  // checks below see the empty list.
  game.waitFor("ExpeditionRankListPopView", 2);
  // Waiting for the name is satisfied by the first match; counting the shown nodes also catches a
  // second popup lying over the first.
  const auto lists = support::sight::shownNodes(
      [](const engine::Node& node) { return node.name() == "ExpeditionRankListPopView"; });
  EXPECT_EQ(lists.size(), 1U) << "one popup of the lists";
  EXPECT_FALSE(runningScene().getBottomBlock().isVisible()) << "the lists keep the bars hidden";
  EXPECT_EQ(tokens(game), 7) << "a challenge costs three tokens";
  // Nobody has a streak yet: the list says it is empty and offers nothing to scroll.
  EXPECT_TRUE(game.shows("spriteEmpty"));
  EXPECT_FALSE(game.shows("spriteArrow"));
  picture("expedition_rank_list_again");
  game.tap("btnPopRank");
  game.advance(0.3);
  EXPECT_FALSE(game.shows("spriteArrow")) << "the one row fits";
  picture("expedition_rank_list_own");
}

// The streak list offers a challenge to the first three and, lower down, to streaks of ten or more, but never
// on the own row nor to a player under protection. A protected player is asked first, and still challenges.
TEST_F(CompetitiveJourney, ExpeditionStreakListOffersChallengesByPlaceStreakAndProtection) {
  // By streak: a protected leader, the player, then 11, 10 and 9.
  const std::pair<const char*, int> streaks[] = {
      {"卧龙听雨", 30}, {"铜雀春深", 11}, {"西凉铁骑", 10}, {"白衣渡江", 9}};
  // The edit holds the streaks by reference, so it has to run while this test body is still
  // running. The own streak of 12 puts the player second, between 30 and 11, and the own
  // protection is what brings up the question later.
  start(players::veteran().with(withTokens(10)).with([&](standin::Player& player) {
    auto& game = player.game();
    auto& own = player.part<proto::PlayerPVPBaseInfo>();
    own.set_player(player.id());
    own.set_keepwin(12);
    own.set_protecttime(game.clock().now() + base::kHour);
    for (const auto& [nickname, streak] : streaks) {
      standin::Player* other = game.players().findByNickname(nickname);
      ASSERT_NE(other, nullptr) << nickname;
      other->part<proto::PlayerPVPBaseInfo>().set_keepwin(streak);
    }
    game.players()
        .findByNickname(streaks[0].first)
        ->part<proto::PlayerPVPBaseInfo>()
        .set_protecttime(game.clock().now() + base::kHour);
  }));
  openExpedition(game);
  game.tap("btn_home_rank_list");
  game.waitFor("ExpeditionRankRow", 3);
  game.advance(0.5);
  // A part can be in the row's tree and yet be hidden, so it counts as shown only if a visible
  // spot of it is found.
  const auto shows = [this](size_t row, const char* part) {
    const engine::Node* node = game.node("ExpeditionRankRow", row).find(part);
    return node && support::sight::spotOn(*node).has_value();
  };
  // Place, challenge offered, protection note.
  const std::tuple<size_t, bool, bool> rows[] = {
      {0, false, true}, {1, false, false}, {2, true, false}, {3, true, false}, {4, false, false}};
  // Row 0 would qualify by place but is protected, and row 1 is the player's own. Row 2 is offered
  // as the third place, row 3 as the fourth with a streak of exactly 10, and row 4, fifth with 9,
  // meets neither condition. Rows count from 0 and the shown places from 1.
  for (const auto& [row, offered, isProtected] : rows) {
    EXPECT_EQ(game.textOf("labelPosition", row), std::to_string(row + 1));
    EXPECT_EQ(shows(row, "nodeChallenge"), offered) << "row " << row + 1;
    EXPECT_EQ(shows(row, "labelProtecting"), isProtected) << "row " << row + 1;
  }
  EXPECT_EQ(game.textOf("labelName", 1), game.serverPlayer().name());
  picture("expedition_streak_list");

  // Taps the button inside the third row; the leader and the player's own row offer none.
  game.tap(*game.node("ExpeditionRankRow", 2).find("btnChallenge"));
  game.waitForText(_tr("challenge_protect_will_invalid"), 2);
  EXPECT_EQ(tokens(game), 10) << "nothing is sent before the answer";
  game.tap("leftMenuItem");
  fightAndReturn(game);
  // The question adds no cost: 10 less the three tokens of a challenge leaves 7.
  EXPECT_EQ(tokens(game), 7) << "a rank challenge, as without protection";
  game.waitFor("ExpeditionRankListPopView", 2);
}

// A challenge costs more tokens than the player has: the tokens are offered for sale and nothing is sent.
TEST_F(CompetitiveJourney, ExpeditionRankChallengeWithoutItsTokensOffersToBuyThem) {
  // One token short by the table's own price, so the test stays at the edge if the price changes.
  start(players::veteran().with(withTokens(AllConfig::battleinitdata().at(1).challenge() - 1)));
  openExpedition(game);
  game.tap("btn_home_rank_list");
  game.waitFor("ExpeditionRankListPopView", 2);
  game.tap("btnMaxRank");
  game.waitFor("ExpeditionRankRow", 3);
  game.tap("btnChallenge");
  game.advance(0.6);
  EXPECT_NE(game.find<MessageBox>(), nullptr);
  // The box alone would not prove that the challenge was held back, so the requests that reached
  // the server are counted too.
  EXPECT_EQ(game.server.countRequests<proto::PVPFightCheckC2S>(), 0);
  EXPECT_TRUE(game.shows("ExpeditionRankListPopView"));
}

// The raid's buttons and costs, the lists and the standing's award buttons stay in sight while a notice
// passes.
TEST_F(CompetitiveJourney, ExpeditionHidesNothingUnderAPassingNotice) {
  start(players::veteran().with(withTokens(10)).with(withDrums()));
  openExpedition(game);
  passANotice();
  // On this screen the notice's text stays out of sight, and hiddenByTheStrip returns an empty
  // list for a ticker that is covered or not visible. The checks on the other states and tabs must
  // therefore fall within the time the notice takes to pass.
  EXPECT_FALSE(game.shows("noticeText"));
  EXPECT_THAT(hiddenByTheStrip(), testing::IsEmpty()) << "searching";
  picture("expedition_notice_search");
  search(game);
  EXPECT_THAT(hiddenByTheStrip(), testing::IsEmpty()) << "with a target";
  picture("expedition_notice_target");
  for (const int tab : {2, 3, 4}) {
    game.tap("tab" + std::to_string(tab));
    game.advance(0.6);
    EXPECT_THAT(hiddenByTheStrip(), testing::IsEmpty()) << "tab " << tab;
  }
  picture("expedition_notice_information");
  // Out of the expedition, the rest of the notice is seen passing.
  game.tap("bottomEntry4");
  // Seeing the text here shows that the notice was still under way during all the checks above.
  game.advance(1);
  EXPECT_TRUE(game.shows("noticeText"));
}

// The second rank holds 60 to 159 points; the day's score tiers begin at 20, 50 and 100.
TEST_F(CompetitiveJourney, ExpeditionInformationTabShowsTheRankAwardsAndClaimsTheDailyAward) {
  // 120 points lie in the second rank, from 60 to 159, so the third is the next one. A day's score
  // of 60 is past the tier at 50, so the next tier is at 100. The best streak is set and the
  // present one is not, so a label reading the wrong field would not show 4.
  start(players::veteran().with(withTokens(10)).with([](standin::Player& player) {
    auto& raids = player.part<proto::PlayerPVPBaseInfo>();
    raids.set_player(player.id());
    raids.set_source(120);
    raids.set_attacksource(90);
    raids.set_defendsource(30);
    raids.set_maxkeepwin(4);
    raids.set_dayscore(60);
  }));
  openExpedition(game);
  EXPECT_TRUE(view(game).getTabMenu().getItemByIndex(4)->isTipVisible())
      << "the information tab tells of the award";
  game.tap("tab4");
  game.advance(0.3);
  // Opening the tab is enough to clear its tip; the award itself is still unclaimed.
  EXPECT_FALSE(view(game).getTabMenu().getItemByIndex(4)->isTipVisible());
  const auto& ranks = AllConfig::rank();
  EXPECT_EQ(game.textOf("labelRankName"), ranks.at(2).sub_rank_name());
  EXPECT_EQ(game.textOf("labelAtkScore"), "90");
  EXPECT_EQ(game.textOf("labelDifScore"), "30");
  EXPECT_EQ(game.textOf("labelKeepWin"), "4") << "the best streak, not the present one";
  EXPECT_EQ(game.textOf("labelRankAwardName"), ranks.at(2).sub_rank_name());
  EXPECT_EQ(game.textOf("labelRankAwardRange"),
            fmt::format("({}:{}-{})", _tr("battle_score"), ranks.at(2).min_point(), ranks.at(2).max_point()));
  EXPECT_EQ(game.textOf("labelNextRankAwardName"), ranks.at(3).sub_rank_name());
  ASSERT_TRUE(game.node<engine::Button>("btnGetAward").isEnabled());
  picture("expedition_information");

  // An award's tip.
  game.tapAt(game.node("nodeNextRankAwardList").worldBounds().origin() + engine::Vec2(50, 50));
  game.advance(0.3);
  EXPECT_TRUE(game.shows("TipsInfo"));
  picture("expedition_information_tip");
  game.advance(3);

  game.tap("btnDailyAwardDetail");
  game.waitFor("ExpeditionDailyAwardView", 2);
  EXPECT_EQ(game.textOf("labelTodayScore"), _tr("get_battle_score_today%{score}", {{"score", 60}}));
  EXPECT_EQ(game.textOf("labelNextScore"), _tr("get%{score}to_get_award", {{"score", 100}}));
  EXPECT_FALSE(runningScene().getBottomBlock().isVisible());
  picture("expedition_daily_award");
  game.tapAt(game.node("nodeTodayAward").worldBounds().origin() + engine::Vec2(50, 50));
  game.advance(0.3);
  EXPECT_TRUE(game.shows("TipsInfo")) << "a tip over the popup";
  picture("expedition_daily_award_tip");
  game.advance(3);
  game.tapText(_tr("expedition_close"));
  game.advance(0.3);
  EXPECT_FALSE(game.shows("ExpeditionDailyAwardView"));
  EXPECT_TRUE(runningScene().getBottomBlock().isVisible());

  // Taken before the claim and compared only as less than the later amount, so the test does not
  // depend on the size of the award.
  const int64_t coins = game.serverPlayer().common().coin();
  game.tap("btnGetAward");
  // The time of the award is the server's own sign that the claim was accepted; the coins and the
  // button are checked after it.
  game.waitUntil([this] { return serverRaids(game).award_time() > 0; }, 3, "the award");
  game.advance(1);
  EXPECT_GT(game.serverPlayer().common().coin(), coins);
  EXPECT_FALSE(game.node<engine::Button>("btnGetAward").isEnabled());
  picture("expedition_daily_award_claimed");
}

// Below the day's first tier the server pays nothing: the claim is refused, and the button stays for later.
TEST_F(CompetitiveJourney, ExpeditionDailyClaimRefusedKeepsTheButton) {
  start(players::veteran().with([](standin::Player& player) {
    auto& raids = player.part<proto::PlayerPVPBaseInfo>();
    raids.set_player(player.id());
    raids.set_source(120);
    // One point below the first tier, which is 19 while that tier begins at 20. The client still
    // offers the button, so the refusal comes from the server.
    raids.set_dayscore(AllConfig::pvpscorebonus().at(1).score_min() - 1);
  }));
  openExpedition(game);
  game.tap("tab4");
  game.advance(0.3);
  game.tap("btnGetAward");
  game.waitForText(_tr("get_award_faild"), 2);
  // A refused claim must leave no time behind, or the day's award would count as taken.
  EXPECT_EQ(serverRaids(game).award_time(), 0);
  EXPECT_TRUE(game.node<engine::Button>("btnGetAward").isEnabled());
}

// At the top there is nothing further: no next rank, no next tier.
TEST_F(CompetitiveJourney, ExpeditionTopRankAndTopTierOfferNothingFurther) {
  start(players::veteran().with([](standin::Player& player) {
    auto& raids = player.part<proto::PlayerPVPBaseInfo>();
    raids.set_player(player.id());
    raids.set_source(100000);
    // The ranks are numbered from 1 without gaps, so the table's size is also the number of the
    // top rank. The lookup of the top row below relies on the same.
    raids.set_rank(static_cast<int>(AllConfig::rank().size()));
    raids.set_dayscore(1000);
  }));
  openExpedition(game);
  game.tap("tab4");
  game.advance(0.3);
  EXPECT_TRUE(game.shows("nodeRankAward"));
  EXPECT_FALSE(game.shows("nodeNextRankAward"));
  // The top rank has no ceiling: its range says so rather than print the table's sentinel.
  const auto& top = *AllConfig::rank().find(static_cast<int>(AllConfig::rank().size()));
  const std::string range = _tr("%{score}and_above", {{"score", top.min_point()}});
  EXPECT_TRUE(game.showsText(fmt::format("({}:{})", _tr("battle_score"), range)));
  EXPECT_FALSE(game.showsText(std::to_string(top.max_point())));
  picture("expedition_information_top");
  game.tap("btnDailyAwardDetail");
  game.waitFor("ExpeditionDailyAwardView", 2);
  // With 1000 points, far past the tier at 100, both the text and the list of the next award must
  // be empty, with nothing left from a lower tier.
  EXPECT_EQ(game.textOf("labelNextScore"), "");
  EXPECT_TRUE(game.node("nodeNextAward").children().empty());
  picture("expedition_daily_award_top");
}

// Before the first full data has come there is no own record: nothing has been scored today, and the
// next tier is the first.
TEST_F(CompetitiveJourney, ExpeditionDailyAwardBeforeTheDataCountsAScoreOfNothing) {
  start(players::veteran());
  // Replies are held before the screen is opened, so its first request stays unanswered.
  // openExpedition cannot be used here, because it waits for that very data.
  game.server.holdReplies();
  game.tap("bottomEntry" + std::to_string(kBottomEntry));
  game.waitFor("ExpeditionView");
  game.advance(0.5);
  ASSERT_FALSE(gameData().getExpeditionInstance()->getSelfPvpBaseData());
  game.tap("tab4");
  game.advance(0.3);
  EXPECT_EQ(game.textOf("labelScore"), "0");
  game.tap("btnDailyAwardDetail");
  game.waitFor("ExpeditionDailyAwardView", 2);
  EXPECT_EQ(game.textOf("labelTodayScore"), _tr("get_battle_score_today%{score}", {{"score", 0}}));
  EXPECT_EQ(game.textOf("labelNextScore"),
            _tr("get%{score}to_get_award", {{"score", AllConfig::pvpscorebonus().at(1).score_min()}}));
  // The data arrives while the popup is still open, so the screen also has to take it in at that
  // moment.
  game.server.releaseReplies();
  game.advance(0.5);
}

// The rules of the screen's texts.
TEST_F(CompetitiveJourney, ExpeditionProtectionAndReportAgesCountAsTheyShould) {
  start();
  // Exactly one day still reads as a clock, 24:00:00. One second more switches to days and rounds
  // up, so 86401 seconds read as 2 days.
  const struct {
    int64_t seconds;
    std::string shown;
  } protections[] = {
      {86400, _tr("fight_protected") + "24:00:00"},
      {86401, _tr("fight_protected") + _tr("%{day}dayleft", {{"day", 2}})},
      {3661, _tr("fight_protected") + "01:01:01"},
  };
  for (const auto& each : protections) EXPECT_EQ(ExpeditionView::protectionText(each.seconds), each.shown);

  // The unit changes early: 59 minutes and one second, 3541 seconds, already read as one hour.
  // Days go on without a larger unit, so 30 days stay 30 days.
  const struct {
    int64_t seconds;
    std::string shown;
  } ages[] = {
      {0, _tr("%{miniute}ago", {{"miniute", 0}})},
      {59 * 60 + 1, _tr("%{hour}hour_ago", {{"hour", 1}})},
      {3 * 86400, _tr("%{day}day_ago", {{"day", 3}})},
      {30 * 86400, _tr("%{day}day_ago", {{"day", 30}})},
  };
  for (const auto& each : ages)
    EXPECT_EQ(BattleReportItem::ageText(each.seconds), each.shown) << each.seconds;

  // No row holds a streak of 2; the first coin triple of the row that holds 7 is its bounty.
  EXPECT_EQ(ExpeditionView::stopStreakBonus(2), 0);
  // The streak of 7 falls in row 2 of the table, and the amount is the third number of that row's
  // first triple.
  EXPECT_EQ(ExpeditionView::stopStreakBonus(7), AllConfig::stopwinbonus().at(2).bonus(0).array(2));
}

}  // namespace
}  // namespace client
