#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/view/expedition/ExpeditionView.h"
#include "engine/widget/Button.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "standin/core/Game.h"
#include "standin/expedition/Raids.h"
#include "standin/player/Players.h"
#include "standin/raids.pb.h"

namespace client {
namespace {

// The expedition's rules in the tables: a search costs one token and needs one more for the attack.
constexpr int kSearchAndAttack = 2;
constexpr int kDrums = 22401010;
constexpr int kWindow = 30;
constexpr int kBottomEntry = 2;
constexpr char kRaider[] = "江东猛虎";

players::Edit withTokens(int tokens) {
  return [tokens](standin::Player& player) { player.daily().mutable_command()->set_current(tokens); };
}

players::Edit withDrums() {
  return [](standin::Player& player) { player.treasury().grant(standin::Reward::item(kDrums, 1)); };
}

// A made-up player has raided the player before he logs in, and won.
players::Edit raidedBy(const char* nickname) {
  return [nickname](standin::Player& player) {
    auto& game = player.game();
    standin::Player* raider = game.players().findByNickname(nickname);
    ASSERT_NE(raider, nullptr);
    // Until the raider wins: the dice of a fight may favour the defence.
    for (int tries = 0; tries < 20 && player.part<record::Raids>().enemies().empty(); ++tries)
      game.feature<standin::Raids>().raidFrom(*raider, player);
    player.part<proto::PlayerPVPBaseInfo>().set_protecttime(0);
  };
}

void openExpedition(support::Game& game) {
  game.tap("bottomEntry" + std::to_string(kBottomEntry));
  game.waitFor("ExpeditionView");
  game.waitUntil([] { return gameData().getExpeditionInstance()->getPVPQueryFlag(); }, 5, "the raid data");
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
}
ExpeditionView& view(support::Game& game) { return game.node<ExpeditionView>("ExpeditionView"); }
void search(support::Game& game) {
  game.tap("btnSearch");
  game.waitUntil([&] { return game.shows("btnStartBattle") && !game.textOf("labelTargetName").empty(); }, 5,
                 "a target");
}
// Leaves the screen for the battle, and comes back to it.
void fightAndReturn(support::Game& game) {
  game.waitUntil([&] { return !game.shows("ExpeditionView"); }, 5, "the battle");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("ExpeditionView");
}
const proto::PlayerPVPBaseInfo& serverRaids(support::Game& game) {
  return game.serverPlayer().part<proto::PlayerPVPBaseInfo>();
}
int tokens(support::Game& game) { return game.serverPlayer().daily().command().current(); }

TEST_F(CompetitiveJourney, ExpeditionSearchOpensTheGateAttacksWithDrumsAndComesBack) {
  start(players::veteran().with(withTokens(10)).with(withDrums()));
  openExpedition(game);
  EXPECT_TRUE(game.shows("btnSearch"));
  EXPECT_FALSE(game.shows("btnStartBattle"));
  picture("expedition_search");

  game.tap("btnSearch");
  game.advance(0.4);
  EXPECT_TRUE(game.shows("anim_OpenDoor"));
  EXPECT_TRUE(view(game).isSearching());
  game.picture("competitive/expedition_door");
  game.waitUntil([this] { return !view(game).isSearching(); }, 3, "the gate to open");
  EXPECT_EQ(tokens(game), 9) << "the search is paid";
  EXPECT_FALSE(game.textOf("labelTargetName").empty());
  picture("expedition_target");
  game.advance(1);
  EXPECT_NE(game.textOf("labelLeftTime"), _tr("%{second}sceondleft", {{"second", kWindow}}))
      << "the window counts down";

  game.tap("btnAddBuffer");
  game.waitFor("btnStartBattleBuffer", 3);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  EXPECT_FALSE(game.node<engine::Button>("btnAddBuffer").isEnabled());
  picture("expedition_buff");

  game.tap("btnStartBattleBuffer");
  game.waitUntil([this] { return !game.shows("ExpeditionView"); }, 5, "the battle");
  game.fightToTheEnd();
  game.readResult();
  picture("expedition_result");
  game.tap("btnCloseResult");
  game.claimMainTaskAward();
  game.waitFor("ExpeditionView");
  EXPECT_EQ(tokens(game), 8) << "the attack is paid";
  EXPECT_EQ(game.serverPlayer().part<record::Raids>().reports_size(), 1);
  EXPECT_TRUE(game.shows("btnSearch")) << "a new screen begins in the search state";
  EXPECT_EQ(gameData().getExpeditionInstance()->getReports().size(), 1u);
}

TEST_F(CompetitiveJourney, ExpeditionWindowRunsOutAndATabSwitchMidGateLeavesTheButtonsAlive) {
  start(players::veteran().with(withTokens(10)));
  openExpedition(game);
  search(game);
  game.advance(kWindow + 2);
  EXPECT_TRUE(game.shows("btnSearch")) << "the window has run out";
  EXPECT_FALSE(game.shows("btnStartBattle"));

  // The gate is still swinging open when the player looks at the reports and comes back.
  game.tap("btnSearch");
  game.advance(0.3);
  ASSERT_TRUE(view(game).isSearching());
  game.tap("tab2");
  game.advance(0.2);
  EXPECT_FALSE(view(game).isSearching());
  game.tap("tab1");
  game.advance(0.2);
  search(game);
  EXPECT_TRUE(game.shows("btnSearchStart"));
}

TEST_F(CompetitiveJourney, ExpeditionTooFewTokensOfferToBuyAndSendNothing) {
  start(players::veteran().with(withTokens(kSearchAndAttack - 1)));
  openExpedition(game);
  game.tap("btnSearch");
  game.advance(0.6);
  EXPECT_EQ(tokens(game), kSearchAndAttack - 1);
  EXPECT_FALSE(game.shows("btnStartBattle"));
  EXPECT_EQ(game.serverPlayer().part<record::Raids>().target(), 0);
  picture("expedition_buy_tokens");
}

// The first rank ends at 59 points: a won raid from 55 lifts the player into the second.
TEST_F(CompetitiveJourney, ExpeditionRankRiseShowsOnTheReturnFromAWin) {
  start(players::veteran().with(withTokens(20)).with([](standin::Player& player) {
    player.part<proto::PlayerPVPBaseInfo>().set_player(player.id());
    player.part<proto::PlayerPVPBaseInfo>().set_source(55);
  }));
  openExpedition(game);
  // The dice of a fight may favour the defence: raid until a win.
  for (int tries = 0; tries < 6 && serverRaids(game).source() < 60; ++tries) {
    search(game);
    game.waitUntil([this] { return !view(game).isSearching(); }, 3, "the search to end");
    game.tap("btnStartBattle");
    game.waitUntil([this] { return !game.shows("ExpeditionView"); }, 5, "the battle");
    game.fightToTheEnd();
    game.leaveResult();
    game.waitFor("ExpeditionView");
    if (serverRaids(game).source() < 60) {
      EXPECT_FALSE(game.shows("anim_MilitaryRank"));
    }
  }
  ASSERT_GE(serverRaids(game).source(), 60);
  EXPECT_TRUE(game.shows("anim_MilitaryRank"));
  game.advance(1.2);
  game.picture("competitive/expedition_rank_up");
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
  game.fightToTheEnd();
  game.waitFor("btnLeaveReview", 10);
  picture("expedition_review");
  game.tap("btnLeaveReview");
  game.waitFor("ExpeditionView");

  game.tap("tab3");
  game.waitFor("ExpeditionEnemyListItem", 2);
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
  picture("expedition_rank_list");
  game.tap("btnChallenge");
  fightAndReturn(game);
  game.waitFor("ExpeditionRankListPopView", 2);
  EXPECT_EQ(tokens(game), 7) << "a challenge costs three tokens";
  picture("expedition_rank_list_again");
  game.tap("btnPopRank");
  game.advance(0.3);
  picture("expedition_rank_list_own");
}

TEST_F(CompetitiveJourney, ExpeditionInformationTabClaimsTheDailyAward) {
  start(players::veteran().with(withTokens(10)).with([](standin::Player& player) {
    player.part<proto::PlayerPVPBaseInfo>().set_player(player.id());
    player.part<proto::PlayerPVPBaseInfo>().set_source(120);
  }));
  openExpedition(game);
  game.tap("tab4");
  game.advance(0.3);
  ASSERT_TRUE(game.node<engine::Button>("btnDailyAward").isEnabled());
  picture("expedition_information");
  const int64_t coins = game.serverPlayer().common().coin();
  game.tap("btnDailyAward");
  game.waitUntil([this] { return serverRaids(game).award_time() > 0; }, 3, "the award");
  game.advance(1);
  EXPECT_GT(game.serverPlayer().common().coin(), coins);
  EXPECT_FALSE(game.node<engine::Button>("btnDailyAward").isEnabled());
}

}  // namespace
}  // namespace client
