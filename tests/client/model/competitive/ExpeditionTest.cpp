/*
 * The raid on other players is checked from the stored state to the plunder. Full replies replace
 * the player's record and syncs edit it, while the model tracks new reports, rank rises, the
 * target's time window and a pending search. Fight replies go to the delegate screen, and the
 * plunder is held back as long as a raid battle is running. The tests feed in replies, move the
 * clock and compare the model, the screen's log and the prompts.
 */
#include "client/model/expedition/Expedition.h"

#include <fmt/format.h>

#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "protocol/battle.pb.h"
#include "support/model/ModelTest.h"
#include "support/model/RecordingBattle.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three of the item that gained() counts, ready to be appended to a reply.
constexpr char kGain[] = "client { item { action: Add object { id: 1 type_id: 21701001 count: 3 } } }";

// Keeps the flag of each call in order, so the tests can check both how often the screen was
// called and with what.
struct ExpeditionScreen : base::Owner, ExpeditionListener {
  std::vector<bool> updates;
  std::vector<bool> challenges;
  void updateView(bool showSearch) override { updates.push_back(showSearch); }
  void startPvpBattle(const fight::Raid& fight) override { challenges.push_back(fight.isChallenge); }
};

class ExpeditionModel : public support::ModelTest {
protected:
  ExpeditionModel() {
    logIn();
    gameData().getOrCreateExpedition().setDelegate(&screen);
  }

  static Expedition& model() { return Expedition::Instance(); }
  static int gained() { return package().getPropsNumByConfigId(21701001); }

  // A full reply for the logged-in player; own adds fields to the base record, such as "rank: 1".
  void query(const std::string& own = {}) {
    receive<proto::PVPQueryDataResultS2C>(
        fmt::format("selfData {{ base {{ player: {} {} }} }}", kPlayerId, own));
  }
  // A sync of changes only. The text in own goes inside the base record, the text in changes
  // beside it.
  void push(const std::string& changes, const std::string& own = {}) {
    receive<proto::PVPCalculateResultS2C>(
        fmt::format("common {{ base {{ player: {} {} }} {} }}", kPlayerId, own, changes));
  }

  ExpeditionScreen screen;
};

TEST_F(ExpeditionModel, TheStateIsAskedForOnceAndAgainAtEachLogin) {
  model().reqPVPQueryDataC2S();
  query();
  model().reqPVPQueryDataC2S();
  EXPECT_EQ(takeSent<proto::PVPQueryDataC2S>().size(), 1u);
  // The login asks again by itself, although the state was already known; no request is made here.
  logIn();
  EXPECT_EQ(takeSent<proto::PVPQueryDataC2S>().size(), 1u);
}

TEST_F(ExpeditionModel, ASyncEditsEnemiesAndAwardsButOnlyAddsReports) {
  query();
  // Enemies are matched by player: 7 is added and removed, 8 is updated to 50, and the update of
  // the unknown 9 creates nothing. Awards are matched by rank. The removal of a report is ignored,
  // so the next push makes two. The player's own attack brings 5 + 6 coins and does not count as
  // news.
  push(R"(enemys { op: OP_ADD base { player: 7 } } enemys { op: OP_ADD base { player: 8 } }
          enemys { op: OP_UPDATE base { player: 8 source: 50 } } enemys { op: OP_REMOVE base { player: 7 } }
          enemys { op: OP_UPDATE base { player: 9 } }
          awards { op: OP_ADD award { rank: 2 } } awards { op: OP_UPDATE award { rank: 2 chance: 4 } }
          reports { op: OP_ADD report { attacker { player: 1001 } result { coin: 5 miner_coin: 6 } } }
          reports { op: OP_REMOVE })");
  ASSERT_EQ(model().getEnemys().size(), 1u);
  EXPECT_EQ(model().getEnemys()[0].getScore(), 50);
  EXPECT_EQ(model().getAwards().at(0).chance(), 4);
  EXPECT_EQ(model().getAttackReport()->getAllCoin(), 11);
  EXPECT_FALSE(model().getHasNewReport());

  prompts.bottomTips.clear();
  // Here someone else attacks, so the report is new and a tip is shown.
  push("reports { op: OP_ADD report { attacker { player: 8 } } }");
  EXPECT_EQ(model().getReports().size(), 2u);
  EXPECT_TRUE(model().getHasNewReport());
  EXPECT_THAT(prompts.bottomTips, ElementsAre(2));

  receive<proto::PVPQueryDataResultS2C>("selfData { base { player: 2002 } }");
  EXPECT_FALSE(model().getHasNewReport()) << "another player";
}

// The record of the first full reply has no rank to rise from: the first sync after it only sets one.
TEST_F(ExpeditionModel, ARiseIsMeasuredFromTheLastRankShown) {
  query("rank: 1");
  // The first sync sets the mark at 3, and 5 raises the flag. At 4 the rank is still above 3, so
  // the mark stays. At 2 the mark follows the fall, while the flag remains until it is
  // acknowledged.
  const std::tuple<int, bool, int> steps[] = {{3, false, 3}, {5, true, 3}, {4, true, 3}, {2, true, 2}};
  for (const auto& [rank, isChanged, lastRank] : steps) {
    push("", fmt::format("rank: {}", rank));
    EXPECT_EQ(model().getIsRankChanged(), isChanged) << rank;
    EXPECT_EQ(model().getSelfPvpBaseData()->getLastRank(), lastRank) << rank;
  }
  model().acknowledgeRankChange();
  query("rank: 6");
  EXPECT_FALSE(model().getIsRankChanged()) << "a full reply never raises the flag";
  EXPECT_EQ(model().getSelfPvpBaseData()->getLastRank(), 6);
}

TEST_F(ExpeditionModel, ATargetCanBeAttackedForThirtySeconds) {
  const std::string found = R"(result: TR_NO_ERROR target { base { player: 7 } coin: 100 minecoin: 20
                                                            cards { card_pos { config: 19999901 pos: 4 }
                                                                    card_pos { config: 12050201 pos: 5 } } })";
  // The loot is both coin counts together, 100 + 20. Card 19999901 at position 4 does not head the
  // list; the card at 5 does.
  receive<proto::PVPQueryTargetResultS2C>(found);
  EXPECT_EQ(model().getPvpTarget()->getAllCoin(), 120);
  EXPECT_EQ(model().getPvpTarget()->getCards().at(0)->getPosition(), 5);
  EXPECT_THAT(screen.updates, ElementsAre(true));
  advance(5.5);
  // A new target restarts the window: 5.5 seconds later 24.5 are left, shown as 25. Without the
  // restart it would be 19.
  receive<proto::PVPQueryTargetResultS2C>(found);
  advance(5.5);
  EXPECT_EQ(model().getLeftTime(), 25);
  advance(30);
  EXPECT_EQ(model().getLeftTime(), 0);

  // A failed search keeps the old target, so the check below still asks for player 7.
  receive<proto::PVPQueryTargetResultS2C>("result: TR_NEED_MORE_TOKEN");
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("need_more_token")));
  model().checkPVPFight();
  EXPECT_EQ(takeSent<proto::PVPFightCheckC2S>().at(0).ShortDebugString(), "target: 7 target_type: 0");
}

// The screen keeps its search state while a search is out: until a reply of any word, or the spinner's end.
TEST_F(ExpeditionModel, ASearchIsPendingUntilItsAnswerOrTheSpinnersEnd) {
  EXPECT_FALSE(model().isSearchPending());
  model().reSearchPvpTarget();
  EXPECT_TRUE(model().isSearchPending());
  EXPECT_EQ(model().getLeftTime(), 0) << "the window of 0 is not the end of this search";
  receive<proto::PVPQueryTargetResultS2C>("result: TR_NEED_MORE_TOKEN");
  EXPECT_FALSE(model().isSearchPending());

  // With no answer at all the search ends with the spinner, somewhere between 14 and 15.5 seconds.
  model().reSearchPvpTarget();
  advance(14);
  EXPECT_TRUE(model().isSearchPending());
  advance(1.5);
  EXPECT_FALSE(model().isSearchPending()) << "the spinner has given up";
}

TEST_F(ExpeditionModel, TheChallengeMarkLastsForOneAnswer) {
  const std::string accepted = "error: NO_ERROR_CODE info { fightType: PVP_NORMAL }";
  model().checkPVPFight(7, ExpeditionConfig::challengeTypeRank);
  receive<proto::FightErrorBS2CS>(accepted);
  model().checkPVPFight(7, ExpeditionConfig::challengeTypeRank);
  // The word of this answer is still shown as a toast, but it neither ends the wait nor uses up
  // the challenge mark.
  receive<proto::FightErrorBS2CS>("error: NOT_FOUND_PVP_TARGET info { fightType: PVE_NORMAL }");
  EXPECT_TRUE(prompts.isLoading) << "another mode's answer leaves the raid's wait alone";
  receive<proto::FightErrorBS2CS>("error: PVP_TARGET_PROTECT info { fightType: PVP_NORMAL }");
  EXPECT_FALSE(prompts.isLoading);
  // The refusal just before used up the mark, so this acceptance counts as a plain raid.
  receive<proto::FightErrorBS2CS>(accepted);
  // With the screen gone an acceptance must pass without a call, so the log stays at two entries.
  model().setDelegate(nullptr);
  receive<proto::FightErrorBS2CS>(accepted);
  EXPECT_THAT(screen.challenges, ElementsAre(true, false));
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("not_found_pvp_target"), _tr("pvp_target_protect")));
}

TEST_F(ExpeditionModel, ThePlunderWaitsForTheResultScreenButIsNeverLost) {
  {
    // The scope stands for the battle's life. While it lasts the plunder can be read but is not
    // applied; once it has ended, the next second pays it out.
    support::RecordingBattle battle(proto::PVP_NORMAL);
    receive<proto::PVPFightResultS2C>(std::string("stopKeepWin: 4 ") + kGain);
    advance(1);
    EXPECT_EQ(model().getFightResultClientSync().get().item_size(), 1);
    EXPECT_EQ(model().getStopKeepWin(), 4);
    EXPECT_EQ(gained(), 0);
  }
  advance(1);
  EXPECT_EQ(gained(), 3);

  support::RecordingBattle next(proto::PVP_NORMAL);
  // A result without a sync must not show the plunder of the fight before.
  receive<proto::PVPFightResultS2C>();
  EXPECT_FALSE(model().getFightResultClientSync());
  EXPECT_EQ(takeSent<proto::PVPQueryRankC2S>().size(), 2u);
}

TEST_F(ExpeditionModel, TheDailyAwardNeedsAScoreAndAMidnight) {
  EXPECT_FALSE(model().checkHasAward().canClaim);
  query("source: 0");
  EXPECT_FALSE(model().checkHasAward().canClaim);
  // A score of 10 is enough, but the last award was taken today. One second past the next midnight
  // it can be claimed again.
  query(fmt::format("source: 10 award_time: {}", kStartTime));
  EXPECT_FALSE(model().checkHasAward().canClaim);
  setServerTime(20260611, 0, 0, 1);
  EXPECT_TRUE(model().checkHasAward().canClaim);

  receive<proto::PVPAwardResultS2C>("error: NO_AWARD");
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("get_award_faild")));
  // Unlike the plunder, the award is applied at once and shown as a gain of three.
  receive<proto::PVPAwardResultS2C>(std::string("error: NO_ERROR_CODE ") + kGain);
  EXPECT_EQ(prompts.gains.at(0).count, 3);
  EXPECT_EQ(gained(), 3);
}

}  // namespace
}  // namespace client
