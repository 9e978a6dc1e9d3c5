/*
 * Plays recorded fights through a battle and compares the lines its screen noted, including skips,
 * broken events, leaving midway and the different endings. Records are built from skirmish() with
 * events added, then handed over directly or received as a server reply. onBattleResult() only
 * starts a replay; advance() and watch() carry it further, so a test can step in between. The last
 * tests cover sharing reports and asking for a review, whose answers end in the chat, on a stage
 * or in a new battle.
 */
#include "BattleTest.h"
#include "client/model/battle/BattleDialogues.h"
#include "client/model/battle/BattleReportShare.h"
#include "client/model/chat/Chat.h"
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "protocol/arena.pb.h"
#include "protocol/report.pb.h"

namespace client {
namespace {

class BattleReplayModel : public BattleTest {
protected:
  static support::BattleRecord twoTurns() {
    return skirmish()
        .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 1")
        .add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 2");
  }
  // A victory that brings card 7.
  static proto::FightResult victory() {
    // The sync is what a replay must hold back: card 7 is absent from the package until it has
    // been applied.
    auto reply = support::parse<proto::FightResult>(
        "result_lv: WIN_LEVEL_2 client_sync { card { action: Add object { id: 7 config_id: 12050201 } } }");
    *reply.mutable_result() = twoTurns().record;
    return reply;
  }

  // The frame passes on late: card 1 loses it only after card 2's turn has been noted.
  const Lines kTwoTurns{"1 turn", "1 framed", "2 turn", "1 unframed", "2 framed"};
};

TEST_F(BattleReplayModel, TheSheetGetsTheSyncUnappliedAndThePaceReturnsAtTheEnd) {
  // Both values differ from 1 beforehand, so finding 1 at the end shows that the replay reset
  // them.
  settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO = 0.5;
  engine::scheduler().setTimeScale(1.5);
  receive(victory());
  EXPECT_EQ(watch().back(), "result");
  EXPECT_EQ(settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO, 1);
  EXPECT_EQ(engine::scheduler().timeScale(), 1);

  // The replay is over and the card is still not there. The outcome carries the sync, and applying
  // it is what brings the card.
  EXPECT_FALSE(package().getCardById(7));
  screen.outcome.value().sync.apply();
  EXPECT_TRUE(package().getCardById(7));
}

TEST_F(BattleReplayModel, ASkipLetsItsEventEndAndDoesNotReachTheNextReplay) {
  battle->onBattleResult(twoTurns().share());
  // The skip comes while the first turn is under way. That event still finishes with its frame,
  // the second is left out, and the result follows.
  battle->setIsFinish(true);
  advance(0.4);
  battle->setIsFinish(true);  // During the closing pause.
  EXPECT_THAT(watch(), ElementsAre("1 turn", "1 framed", "result"));
  // Were the skip still in force, this replay would stop after its first event and the lines of
  // card 2 would be absent.
  EXPECT_EQ(play(twoTurns()), kTwoTurns);
}

TEST_F(BattleReplayModel, AnEventThatCannotBePlayedLeadsOnToTheResult) {
  // Two unknown event numbers, a target type that does not exist and a troop type without a
  // config, each with the error it has to log.
  const std::pair<support::BattleRecord, std::string> cases[] = {
      {skirmish().addBytes(15, ""), "Unknown event:15"},
      {skirmish().addBytes(-1, ""), "Unknown event:-1"},
      {skirmish().add<proto::CardSkillDamageEvent>(EventTypeSkillDamage, "target_type: 2"),
       "Invalid target type:2"},
      {skirmish("", PbTroopType{11}).add<proto::CardAttackEvent>(EventTypeAttack, "attacker: 1"),
       "Invalid unitTypeConfig,type:11"},
  };
  for (auto [fight, error] : cases) {
    // A playable turn follows the broken event. It leaves no line, so the rest of the record is
    // given up and not just the one event.
    EXPECT_THAT(play(fight.add<proto::CardTurnEvent>(EventTypeTurn, "card_index: 1")), IsEmpty());
    EXPECT_TRUE(log.takeError(error));
  }
}

TEST_F(BattleReplayModel, LeavingOrReplayingAtAnyMomentEndsTheRunningReplay) {
  // The moments are the very start, before any time has passed, and two points further on.
  for (const double moment : {0.0, 0.15, 0.5}) {
    open(Battle::Kind::Normal);
    battle->onBattleResult(twoTurns().share());
    advance(moment);
    screen.lines.clear();
    // The lines were cleared just before, so anything the interrupted replay still did would show
    // up as an extra entry.
    EXPECT_EQ(play(twoTurns()), kTwoTurns);

    battle->onBattleResult(twoTurns().share());
    advance(moment);
    battle->destory();
    // Frees the views as leaving the screen does. A replay that was still running would now reach
    // for cards that are gone.
    screen.resetView();
    screen.lines.clear();
    receive(victory());
    EXPECT_THAT(watch(), IsEmpty());
  }
  // With the battle destroyed there was no replay to hold the sync back, and the received victory
  // brought the card at once.
  EXPECT_TRUE(package().getCardById(7));
}

TEST_F(BattleReplayModel, ReviewsAndLocalFightsEndWithTheStatistics) {
  // A review closes with the statistics where a normal fight would show its result.
  battle->setIsPlayingReview(true);
  battle->onBattleResult(skirmish().share());
  EXPECT_THAT(watch(), ElementsAre("statistics"));

  open(Battle::Kind::LocalFight);
  battle->reqBattle();
  EXPECT_EQ(takeSent<proto::DebugGetSingleFightResult>().size(), 1u);
  // A local fight is answered with the bare record, without a reply around it that could carry a
  // sync or an award.
  receive(skirmish().record);
  EXPECT_THAT(watch(), ElementsAre("statistics"));
  EXPECT_FALSE(screen.outcome);
}

TEST_F(BattleReplayModel, TheIntroSpeaksTheLinesOfItsOwnStage) {
  clearTable<cfg::DialogueConfig>();
  const auto speaker = fmt::format("time: 1 card_id: {}", Card(kUnit).getUnitRoot());
  int id = 0;
  // Rows 1 to 3 are shown by order, and by table position where the order is equal: 2, 1, 3. Rows
  // 4 to 6 belong to an action; 5 differs from 4 only in its side and 6 only in its card.
  for (const std::string& row :
       Lines{"time: 4 order: 2", "time: 4 order: 1", "time: 4 order: 2", speaker + " side: 1",
             speaker + " side: 0", "time: 1 side: 1 card_id: 5"})
    putRow<cfg::DialogueConfig>(fmt::format("id: {} stage_id: 9999999 type: 2 {}", ++id, row));
  // Would be spoken with the others if the stage were not compared.
  putRow<cfg::DialogueConfig>("id: 7 stage_id: 1010011 type: 2 time: 4");

  open(Battle::Kind::LocalPlay);
  battle->onBattleResult(skirmish().share());
  EXPECT_THAT(watch(), ElementsAre("line 2", "line 1", "line 3", "epilogue"));
  card(2).setGroup(BattleSide::Blue);
  EXPECT_THAT(findActionDialogues(*battle, card(2), BattleConfig::ActionTypeNormalAttack),
              ElementsAre(AllConfig::dialogue().find(4)));

  battle->destory();
  EXPECT_EQ(Scenario::Instance().getUnPassedLastStage(), Scenario::Instance().getCurrentStage());
}

TEST_F(BattleReplayModel, AnArenaFightIsReplayedAndAForfeitIsShownAtOnce) {
  proto::PVPArenaFightResultS2C reply;
  *reply.mutable_result() = victory();
  reply.mutable_award()->set_score(12);
  battle->onArenaBattleResult(reply);
  // No time has passed yet: the first turn is noted while the overlay leaves, and the outcome is
  // already prepared.
  EXPECT_THAT(screen.lines, ElementsAre("1 turn", "overlay leaves"));
  EXPECT_EQ(screen.outcome->arenaReply->award().score(), 12);
  EXPECT_TRUE(screen.outcome->sync);

  screen.lines.clear();
  // Cuts off the replay that was still running: no further turn is noted, and the result comes
  // without its countdown.
  battle->showArenaForfeit({fight::keep(reply), {}});
  EXPECT_THAT(watch(), ElementsAre("overlay hidden", "result at once"));
  EXPECT_EQ(battle->getFightType(), proto::PVP_REAL_TIME);
}

using BattleReportsModel = BattleTest;

TEST_F(BattleReportsModel, AReportIsSharedOnceAndArrivesInTheChatOrOnItsStage) {
  // The second request repeats id and type and is not sent. The third has the same id but another
  // type and counts as a different report, which makes two messages but three toasts.
  for (const auto type : {proto::PVP_RANK_MATCH, proto::PVP_RANK_MATCH, proto::PVP_NORMAL})
    BattleReportShare::Instance().reqShareBattleReportShare(5, type);
  EXPECT_EQ(takeSent<proto::ShareReportC2S>().size(), 2u);
  EXPECT_EQ(prompts.takeToasts(), Lines(3, _tr("report_shared")));

  // The first share finds its stage, the second names a stage that does not exist and vanishes,
  // and the third goes to the world channel as its only message.
  receive<proto::ReportShareS2C>(R"(share { ft: PVE_NORMAL other: 1010011 view: 3 }
      share { ft: PVE_NORMAL other: 1 } share { ft: PVP_NORMAL view: 4 })");
  EXPECT_EQ(Scenario::Instance().getStageById(1010011)->getReportInfo()->view(), 3);
  const auto& lines = Chat::Instance().getMessagesByChannel(Chat::ChannelWorld);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].getShareInfo()->view, 4);
}

TEST_F(BattleReportsModel, ARefusedReviewForgetsTheChatAndAGrantedOneIsReplayed) {
  auto& reports = BattleReportShare::Instance();
  // Without a review id nothing is asked for, so no loading overlay may appear.
  reports.reqBattleReview(std::nullopt, proto::PVP_NORMAL);
  EXPECT_FALSE(prompts.isLoading);

  reports.reqBattleReview(8, proto::PVP_NORMAL);
  reports.setIsFromChat(true);
  EXPECT_EQ(takeSent<proto::PVPQueryReportReview>().at(0).review_id(), 8);
  receive<proto::PVPQueryReportReviewResult>("error: NOT_FOUND_REVIEW");
  // A refusal has to clear all traces of the request: the chat mark, the loading state and any
  // move to a battle.
  EXPECT_FALSE(reports.getIsFromChat() || prompts.isLoading || navigator.take<route::Battle>());

  receive<proto::PVPQueryReportReviewResult>("error: NO_ERROR_CODE view { result { map_id: 6 } }");
  // Counts one closing over both answers, so the refusal closed no overlay.
  EXPECT_EQ(prompts.overlayClosings, 1);
  EXPECT_EQ(std::get<fight::Review>(navigator.take<route::Battle>().value().start).record->map_id(), 6);
}

}  // namespace
}  // namespace client
