/*
 * Checks the campaign model: stage records, the opening of check points and chapters, tries and
 * their purchase, fights and sweeps. Tests put rows into the config tables, log in, and then send
 * stage records or server replies, so the model's state comes from the same messages as in play.
 * Some replies do not name their stage, which makes the request sent before them part of the case.
 * Screens are represented by a listener that writes down each signal in order.
 */
#include "client/model/scenario/Scenario.h"

#include <fmt/format.h>

#include "client/model/Routes.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "config/campaign.pb.h"
#include "config/player.pb.h"
#include "config/vip.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/player.pb.h"
#include "support/model/ModelTest.h"
#include "support/model/RecordingBattle.h"

namespace client {
namespace {

using namespace StageConfig;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAccepted[] = "error: NO_ERROR_CODE info { fightType: PVE_NORMAL }";
constexpr char kThreeTickets[] = "item { action: Add object { id: 1 type_id: 21701001 count: 3 } }";

// What the campaign screen and its sweep popup hear, as they hear it.
struct CampaignScreen : base::Owner {
  // One list for all the signals, so that a test can compare their order across kinds as well as
  // their number.
  std::vector<std::string> calls;

  void listen() {
    Scenario& scenario = Scenario::Instance();
    scenario.fightAccepted().connect(this, [this](const fight::Stage& fight) {
      calls.push_back(fmt::format("battle {}", fight.stage->getStageId()));
    });
    // A null chapter is a valid signal and is written down as such, so the pointer is checked
    // before use.
    scenario.eliteTriesBought().connect(this, [this](const ScenarioChapter* chapter) {
      calls.push_back(chapter ? fmt::format("offer {}", chapter->getId()) : "no offer");
    });
    // The tickets are counted inside the callback, which shows whether the inventory had already
    // taken in the result when the signal came.
    scenario.swept().connect(this, [this](const proto::ClientSync&) {
      calls.push_back(fmt::format("swept with {}", package().getPropsNumByConfigId(HookTicketConfigId)));
    });
    scenario.sweepsReset().connect(this, [this] { calls.push_back("reset"); });
  }
};

// In the campaign ids used here the digits give track, chapter, check point and difficulty:
// 1010021 is the normal track, chapter 1, check point 2, easy, and 2020011 is the first elite
// stage of chapter 2.
class ScenarioModel : public support::ModelTest {
protected:
  static Scenario& scenario() { return Scenario::Instance(); }
  static StagePtr stage(int id) { return scenario().getStageById(id); }
  static CheckPointState stateOf(int stageId) { return stage(stageId)->getCheckPoint()->getState(); }
  static int currentChapter() { return scenario().getCurrentChapter()->getId(); }

  void record(int stageId, const std::string& fields) {
    sync(fmt::format("instance {{ action: Update object {{ stage: {} {} }} }}", stageId, fields));
  }
  // Grade 2 is the one that counts as passed. A count of -1 leaves the number of tries to the
  // config table.
  void pass(int stageId) { record(stageId, "result: STAGE_STAR_2 count: -1"); }
  // Asks for the fight before its result arrives, as a played battle does, where pass delivers the
  // bare record.
  void win(int stageId) {
    scenario().reqPVEFightCheck(stage(stageId));
    pass(stageId);
  }
  // Difficulties count from 1 and the stages of a check point from 0, hence the subtraction.
  void winChapter(int chapterId, int difficulty = DifficultyTypeEasy) {
    for (const auto& point : scenario().getChapterById(chapterId)->getMainCheckPoints(false)) {
      win(point->getStages().at(difficulty - 1)->getStageId());
    }
  }

  CampaignScreen screen;
};

TEST_F(ScenarioModel, OnlyAnOpenStageOfGradeTwoIsPassed) {
  logIn();
  // The steps build on one another, as they all update the same record: STAGE_CLOSE shows grade 2
  // because the step before left it there, and UNKNOWN takes it back to 0.
  const struct {
    const char* result;
    bool isOpen;
    int grade;
    bool isPassed;
  } steps[] = {
      {"STAGE_OPEN", true, 0, false},   {"STAGE_STAR_3", true, 3, false}, {"STAGE_STAR_2", true, 2, true},
      {"STAGE_CLOSE", false, 2, false}, {"UNKNOWN", false, 0, false},
  };
  for (const auto& step : steps) {
    record(1010011, fmt::format("result: {}", step.result));
    const auto first = stage(1010011);
    EXPECT_EQ(std::tuple(first->getIsOpen(), first->getGrade(), first->getIsPassed()),
              std::tuple(step.isOpen, step.grade, step.isPassed))
        << step.result;
  }
}

TEST_F(ScenarioModel, TriesComeFromTheTableThenTheActivityThenTheServer) {
  putRow<cfg::StageConfig>("id: 1 stage_type: 1 cost: 6 day_enter_limit: 5");
  putRow<cfg::StageConfig>("id: 2 stage_type: 2 cost: 6 day_enter_limit: -1");
  clearTable<cfg::ActivityConfig>();
  logIn();
  record(1, "count: -1");
  record(2, "count: 0");
  // A count of -1 falls back to the table's 5. A table limit of -1 means unlimited and wins even
  // over a count of 0.
  EXPECT_EQ(stage(1)->getLeftTimesToday(), 5);
  EXPECT_EQ(stage(2)->getLeftTimesToday(), kUnlimitedTries);

  putRow<cfg::ActivityConfig>("id: 1 activity_id: 5004 open_date: -1 close_date: -1 activity_drop: [1, 10]");
  putRow<cfg::ActivityConfig>("id: 2 activity_id: 5002 open_date: -1 close_date: -1 activity_drop: [2, 3]");
  // The new login drops the earlier counts, so the activity values show: stage 1 goes from 5 tries
  // to 10 at the same cost, and stage 2 from cost 6 to 3 with its tries still unlimited. A count
  // from the server then overrides the 10.
  logIn();
  EXPECT_EQ(std::pair(stage(1)->getLeftTimesToday(), stage(1)->getCost()), std::pair(10, 6));
  EXPECT_EQ(std::pair(stage(2)->getLeftTimesToday(), stage(2)->getCost()), std::pair(-1, 3));
  record(1, "count: 2");
  EXPECT_EQ(stage(1)->getLeftTimesToday(), 2);
}

TEST_F(ScenarioModel, ACheckPointOpensByPreStageAndLevelAndFinishesByDifficulty) {
  logIn("common { level: 1 }");
  EXPECT_EQ(stateOf(1010011), CheckPointStateOpen);
  EXPECT_EQ(stateOf(1010021), CheckPointStateClose);
  EXPECT_TRUE(scenario().getCurrentChapter()->isNewChapter());
  EXPECT_EQ(stage(1010021)->getStageName(), "1-2" + stage(1010021)->getStageName(false));

  // One difficulty passed puts the check point in progress and is enough to open the next one;
  // finishing it takes all three.
  pass(1010011);
  EXPECT_EQ(stateOf(1010011), CheckPointStateInProgress);
  EXPECT_EQ(stateOf(1010021), CheckPointStateOpen);
  EXPECT_EQ(scenario().getLastNormalStage(), stage(1010021));
  pass(1010012);
  pass(1010013);
  EXPECT_EQ(stateOf(1010011), CheckPointStateFinished);

  // The stage before is passed, but level 1 is too low for chapter 2. The level change alone then
  // opens it, so the state must not be fixed at the time of the pass.
  pass(1010071);
  EXPECT_EQ(stateOf(1020011), CheckPointStateClose);
  sync("common {" + common("level: 50") + "}");
  EXPECT_EQ(stateOf(1020011), CheckPointStateOpen);
}

TEST_F(ScenarioModel, TheEliteTrackNeedsEveryFlagBeatenAndTheHiddenOneEveryStar) {
  logIn();
  EXPECT_EQ(scenario().getLastEliteCheckPoint(), nullptr);
  // Winning every main check point on easy opens the elite track of chapters 1 and 2. The last
  // elite check point is then the first one of chapter 2, although nothing in elite chapter 1 has
  // been beaten.
  winChapter(1);
  winChapter(2);
  EXPECT_TRUE(scenario().getChapterById(2)->checkEliteOpened());
  EXPECT_FALSE(scenario().getChapterById(3)->checkEliteOpened());
  EXPECT_EQ(scenario().getLastEliteCheckPoint(), stage(2020011)->getCheckPoint());

  // The hidden check point 1020111 needs the chapter beaten on all three difficulties, so easy and
  // normal together still leave it closed.
  winChapter(2, DifficultyTypeNormal);
  EXPECT_EQ(stateOf(1020111), CheckPointStateClose);
  winChapter(2, DifficultyTypeHard);
  EXPECT_EQ(stateOf(1020111), CheckPointStateOpen);
}

TEST_F(ScenarioModel, AChestWaitsFromItsStarsUntilItIsClaimed) {
  clearTable<cfg::chapter_awardConfig>();
  putRow<cfg::chapter_awardConfig>("id: 5 chapter: 1 star: 2");
  logIn();
  pass(1010011);
  // An elite stage of the same chapter adds nothing to the chest, which needs 2 stars; the second
  // one comes from the normal difficulty of the first check point.
  pass(2010011);
  EXPECT_FALSE(scenario().checkHasAwardOnChapter(1));
  pass(1010012);
  EXPECT_TRUE(scenario().checkHasAwardOnChapter(1));
  sync("award_record { needSync: true award_record { chepter { id: 5 } } }");
  EXPECT_FALSE(scenario().checkHasAwardOnChapter(1));
}

TEST_F(ScenarioModel, OnlyTheFirstWinOfAChaptersLastStageMovesOn) {
  logIn();
  for (const auto& [chapter, lastStage] : {std::pair(1, 1010071), std::pair(2, 1020101)}) {
    winChapter(chapter);
    EXPECT_EQ(currentChapter(), chapter + 1);
    // Winning the last stage again makes its own chapter current, while the furthest chapter stays
    // one ahead.
    win(lastStage);
    EXPECT_EQ(currentChapter(), chapter);
    EXPECT_EQ(scenario().getMaxChapterId(), chapter + 1);
  }
  pass(1030111);
  EXPECT_EQ(currentChapter(), 3);
}

TEST_F(ScenarioModel, ALoginPointsAtTheFurthestNormalStageAndForgetsTheLastOne) {
  // The furthest stage comes first in the list, so taking the last entry would be wrong. The elite
  // stage and the two with ids of 8000011 and above do not compete for the current stage, though
  // their records are kept.
  logIn(R"(instance {
    instance { stage: 1020021 result: STAGE_OPEN } instance { stage: 1020011 result: STAGE_STAR_2 }
    instance { stage: 2010011 result: STAGE_OPEN } instance { stage: 8000011 result: STAGE_OPEN }
    instance { stage: 9000000 result: STAGE_OPEN } })");
  const StagePtr held = stage(1020021);
  EXPECT_EQ(scenario().getCurrentStage(), held);
  EXPECT_TRUE(stage(9000000)->getIsOpen());

  // Neither a record outside the campaign nor a removal moves the current stage, but a passed
  // elite stage of chapter 1 does move the chapter.
  pass(8000011);
  sync("instance { action: Remove object { stage: 1020011 } }");
  EXPECT_EQ(scenario().getCurrentStage(), held);
  pass(2010011);
  EXPECT_EQ(currentChapter(), 1);

  logIn();
  EXPECT_EQ(scenario().getCurrentStage(), stage(1010011));
  EXPECT_EQ(scenario().getMaxChapterId(), 1);
  EXPECT_FALSE(stage(1020011)->getIsPassed());
  // A stage pointer held from before the second login must still lead to the same check point as a
  // fresh lookup.
  EXPECT_EQ(held->getCheckPoint(), stage(1020021)->getCheckPoint());
}

TEST_F(ScenarioModel, AStageThatCannotBeFoughtOffersWhatWouldHelp) {
  putRow<cfg::StageConfig>(
      "id: 1 stage_type: 2 cost: 101 day_enter_limit: 3 permit_buy: 1 vip_buy_count: 900");
  putRow<cfg::StageConfig>("id: 2 stage_type: 2 cost: 100 day_enter_limit: 3");
  // At VIP 0 three tries can be bought, at VIP 1 nine. The cost rows price the first try at 2000
  // and the second at 40, and the third has no price.
  putRow<cfg::Vip_privilegeConfig>("id: 900 privilege: [3, 9]");
  clearTable<cfg::CostConfig>();
  putRow<cfg::CostConfig>("id: 1 type: 15 min_count: 1 cost: 2000");
  putRow<cfg::CostConfig>("id: 2 type: 15 min_count: 2 cost: 40");
  logIn();
  // Prompts pile up over the whole test, so the indexes into alerts and questions below depend on
  // the order of these calls.
  const auto refuse = [&](int id, int bought) {
    record(id, fmt::format("count: 0 buy_count: {}", bought));
    EXPECT_FALSE(scenario().isStageCanFightNow(stage(id)));
  };

  // The login gives 100 stamina: a cost of 100 just fits, and 101 brings the stamina offer
  // instead.
  EXPECT_TRUE(scenario().isStageCanFightNow(stage(2)));
  EXPECT_FALSE(scenario().isStageCanFightNow(stage(1)));
  EXPECT_EQ(prompts.spiritOffers, 1);

  refuse(2, 0);
  EXPECT_EQ(prompts.alerts.at(0).text, _tr("challenge_times_used_out"));
  refuse(1, 2);
  EXPECT_THAT(prompts.questions, IsEmpty()) << "a try without a price";

  refuse(1, 0);
  prompts.questions.at(0).onConfirm();
  EXPECT_EQ(prompts.alerts.at(1).text, _tr("not enough money"));
  EXPECT_THAT(takeSent<proto::ReqForcibleBuyStage>(), IsEmpty());

  refuse(1, 1);
  EXPECT_THAT(prompts.questions.at(1).text, testing::HasSubstr("40"));
  prompts.questions.at(1).onConfirm();
  EXPECT_THAT(takeSent<proto::ReqForcibleBuyStage>().at(0).stage_id(), ElementsAre(1));

  // Three bought tries use up the allowance of VIP 0, and as the next level allows nine,
  // confirming leads to the VIP privileges instead of a purchase.
  refuse(1, 3);
  prompts.questions.at(2).onConfirm();
  EXPECT_TRUE(navigator.take<route::VipPrivileges>());
}

TEST_F(ScenarioModel, AnAcceptedCheckStartsTheBattleWhereverThePlayerIs) {
  logIn();
  screen.listen();
  scenario().reqPVEFightCheck(stage(1010011));
  EXPECT_EQ(takeSent<proto::FightReqCheckCS2BS>().at(0).map().ShortDebugString(),
            "level: 1 map: 1010011 fightType: PVE_NORMAL");

  // A refusal ends the loading prompt. The acceptance after it is for another fight type and does
  // not use up the pending request, since the stage is still known afterwards.
  receive<proto::FightErrorBS2CS>("error: STAGE_CLOSE info { fightType: PVE_NORMAL }");
  EXPECT_FALSE(prompts.isLoading);
  receive<proto::FightErrorBS2CS>("error: NO_ERROR_CODE info { fightType: PVE_ACTIVITY }");
  receive<proto::FightErrorBS2CS>(kAccepted);

  support::RecordingBattle battle(proto::PVE_NORMAL);
  receive<proto::FightErrorBS2CS>(kAccepted);
  EXPECT_EQ(std::get<fight::Stage>(battle.starts.at(0)).stage, stage(1010011));
  EXPECT_THAT(screen.calls, ElementsAre("battle 1010011"));
}

TEST_F(ScenarioModel, ABoughtTryIsFoughtAtOnceUnlessItIsNoCampaignStage) {
  putRow<cfg::StageConfig>("id: 7 stage_type: 7");
  logIn();
  const std::pair<const char*, size_t> replies[] = {
      {"result: success stage_id: 1010012", 1}, {"result: success stage_id: 7", 0},
      {"result: success stage_id: 123", 0},     {"result: success", 0},
      {"result: UNKNOWN stage_id: 1010012", 0},
  };
  // Each reply gets a request of its own, and taking the sent checks empties them for the next
  // round. Without a known campaign stage in a successful reply no check goes out.
  for (const auto& [reply, checks] : replies) {
    scenario().reqForcibleBuyStage({stage(1010012)});
    receive<proto::ReqForcibleBuyStageResult>(reply);
    EXPECT_EQ(takeSent<proto::FightReqCheckCS2BS>().size(), checks) << reply;
  }
  EXPECT_THAT(prompts.takeToasts(), IsEmpty());
}

TEST_F(ScenarioModel, BuyingEliteTriesOffersTheSweepAgainWhateverTheAnswer) {
  logIn();
  record(2010011, "result: STAGE_STAR_2 count: 2");
  record(2010021, "result: STAGE_STAR_2 count: 0 buy_count: 99");
  const auto& chapter = *scenario().getChapterById(1);
  // A stage appears once for each try left, so two tries list it twice. The stage with no tries is
  // absent here, and with 99 purchases behind it, it cannot be bought either.
  EXPECT_THAT(scenario().getEliteStagesToHookByChapter(chapter), ElementsAre(stage(2010011), stage(2010011)));
  EXPECT_THAT(scenario().getEliteStagesToBuyByChapter(chapter), ElementsAre(stage(2010011)));

  screen.listen();
  // A purchase for several stages returns to the sweep offer after failure as well as success, and
  // unlike a single purchase it sends no fight check.
  scenario().reqForcibleBuyMultiStages({stage(2010011)});
  receive<proto::ReqForcibleBuyStageResult>("result: money_limit");
  receive<proto::ReqForcibleBuyStageResult>("result: success stage_id: 2010011");
  EXPECT_THAT(screen.calls, ElementsAre("offer 1", "offer 1"));
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("not enough money"), _tr("buy_success")));
  EXPECT_THAT(takeSent<proto::FightReqCheckCS2BS>(), IsEmpty());
}

TEST_F(ScenarioModel, SweepsAreBoundByFreeSweepsTicketsAndStamina) {
  putRow<cfg::VipInitDataConfig>("id: 1 quick_stage: 3");
  for (const int cost : {0, 6, 30})
    putRow<cfg::StageConfig>(fmt::format("id: {} cost: {}", 100 + cost, cost));
  logIn();
  sync(kThreeTickets);
  // One of 3 free sweeps is used, so 2 remain, and 3 tickets make 5. Stamina of 100 allows 16
  // sweeps at cost 6 but 3 at cost 30, and a cost of 0 must not be divided by. With 5 used the
  // free count stops at 0 instead of going to -2.
  scenario().setQuickFightCount(1);
  EXPECT_EQ(scenario().getMaxQuickFightCountToday(*stage(100)), 5);
  EXPECT_EQ(scenario().getMaxQuickFightCountToday(*stage(106)), 5);
  EXPECT_EQ(scenario().getMaxQuickFightCountToday(*stage(130)), 3);
  scenario().setQuickFightCount(5);
  EXPECT_EQ(scenario().getVipFreeQuickFightCount(), 0);
}

TEST_F(ScenarioModel, TheSweepPopupSeesEachResultBeforeTheInventoryDoes) {
  logIn();
  screen.listen();
  // Two results come in one reply. The first brings the three tickets, so its signal still sees 0
  // and the second sees 3.
  receive<proto::QuickFightInstanceResultS2C>(
      fmt::format("error: NO_ERROR_CODE client {{ {} }} client {{}}", kThreeTickets));
  receive<proto::QuickFightInstanceResultS2C>("error: QUICK_ITEM_LIMIT");
  EXPECT_THAT(screen.calls, ElementsAre("swept with 0", "swept with 3", "reset"));
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("not_enough_hook_ticket")));
}

}  // namespace
}  // namespace client
