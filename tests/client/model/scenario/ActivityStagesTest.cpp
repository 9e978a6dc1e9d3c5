/*
 * Checks which activity check points are current, how long a closed one has to wait, when the red
 * dot shows and how a bought try leads to a fight. Each test adds table rows, moves the server
 * clock and asks the model again. Check points are refreshed by updateCheckPoints, whereas waiting
 * times and the red dot follow the clock without it.
 */
#include "client/model/activity_stage/ActivityStages.h"

#include <fmt/format.h>

#include "client/model/scenario/Scenario.h"
#include "config/campaign.pb.h"
#include "protocol/campaign.pb.h"
#include "support/model/ModelTest.h"
#include "support/model/RecordingBattle.h"

namespace client {
namespace {

using base::kHour;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// A date written as year, month and day in one number. Adding days to it works as long as the sum
// stays within June.
constexpr int kMonday = 20260608;

class ActivityStagesModel : public support::ModelTest {
protected:
  // Stage 1 can be fought but has a cooldown of an hour, stage 2 asks for more level and stamina
  // than the login gives, and stage 3 has no daily limit. The activity table is emptied so that
  // the rows a test adds are the whole set.
  ActivityStagesModel() {
    clearTable<cfg::Activity_stageConfig>();
    putRow<cfg::StageConfig>("id: 1 stage_type: 6 day_enter_limit: 2 enter_cd: 3600 cost: 6");
    putRow<cfg::StageConfig>("id: 2 stage_type: 6 day_enter_limit: 2 required_char_level: 99 cost: 101");
    putRow<cfg::StageConfig>("id: 3 stage_type: 6 day_enter_limit: -1");
    logIn();
  }

  static ActivityStages& model() { return ActivityStages::Instance(); }

  // The base row is open all day from 2020 to 2099. MergeFrom overwrites the single fields named
  // in the changes but appends to repeated ones, so week_date is left out of the base row.
  ActivityCheckPointPtr add(int id, const std::string& changes = {}) {
    auto row = support::parse<cfg::Activity_stageConfig>(R"(open_date: 20200101 close_date: 20990101
        close_time: 1440 stage_id_eary: 1 stage_id_normal: 2 stage_id_hard: 3 stage_id_higher: 3)");
    row.set_id(id);
    row.MergeFrom(support::parse<cfg::Activity_stageConfig>(changes));
    putRow(std::make_unique<cfg::Activity_stageConfig>(row));
    model().updateCheckPoints();
    return model().getCheckPointById(id);
  }

  void enterNow() {
    sync(fmt::format("instance {{ action: Update object {{ stage: 1 count: 1 last_enter_time: {} }} }}",
                     Clock::Instance().getCurServerUtcTime()));
  }
};

TEST_F(ActivityStagesModel, TheSetFollowsTheWeekOfTheYear) {
  for (int set = 0; set <= 4; ++set) add(10 + set, fmt::format("stage_type: {}", set));
  // Weeks 0, 3, 4, 52 and 53.
  for (const auto& [date, set] :
       {std::pair(20260104, 1), {20260119, 4}, {20260126, 1}, {20261231, 1}, {20241231, 2}}) {
    setServerTime(date);
    model().updateCheckPoints();
    EXPECT_THAT(model().getCheckPoints(), ElementsAre(Key(10), Key(10 + set))) << date;
  }
}

TEST_F(ActivityStagesModel, TheWaitRunsToTheNextOpenDay) {
  // Open on Mondays and Wednesdays from 10:00 to 12:00, with the days deliberately out of order.
  // Noon itself is still open; one second later the wait runs to Wednesday 10:00, 46 hours less
  // that second. From Wednesday 13:00 it wraps into the next week: 4 days and 21 hours, or 117
  // hours.
  const auto point = add(1, "week_date: [3, 1] open_time: 600 close_time: 720");
  const struct {
    int day, hour, second;
    int64_t wait;
  } moments[] = {
      {0, 9, 0, kHour},       {0, 12, 0, 0},           {0, 12, 1, 46 * kHour - 1},
      {1, 11, 0, 23 * kHour}, {2, 13, 0, 117 * kHour},
  };
  for (const auto& at : moments) {
    setServerTime(kMonday + at.day, at.hour, 0, at.second);
    EXPECT_EQ(point->getLeftTime(), at.wait) << at.day << " " << at.hour;
  }
  EXPECT_EQ(add(2, "week_date: 3 close_time: 720")->getRecentValidDayOffset(), 7);
}

TEST_F(ActivityStagesModel, AnExpiredCheckPointIsClosedAndStopsBeingCurrent) {
  setServerTime(kMonday, 12);
  const auto point =
      add(1, fmt::format("week_date: [1, 2] open_date: {} close_date: {}", kMonday, kMonday + 1));
  point->setLastSelectedDifficulty(3);
  model().setCurrentCheckPoint(point);
  model().updateCheckPoints();
  EXPECT_EQ(model().getCurrentCheckPoint()->getLastSelectedDifficulty(), 3);
  EXPECT_TRUE(model().hasStageToChallenge());

  // The closing date is already outside the range, although Tuesday is in week_date. The red dot
  // goes out by the clock alone, before the update that clears the current check point.
  setServerTime(kMonday + 1, 12);
  EXPECT_GT(point->getLeftTime(), 0);
  EXPECT_FALSE(model().hasStageToChallenge());
  model().updateCheckPoints();
  EXPECT_EQ(model().getCurrentCheckPoint(), nullptr);
}

TEST_F(ActivityStagesModel, TheRedDotWaitsForTheCooldownOrMidnight) {
  add(1, "week_date: [1, 2]");
  setServerTime(kMonday, 10);
  enterNow();
  setServerTime(kMonday, 10, 59, 59);
  EXPECT_FALSE(model().hasStageToChallenge());
  setServerTime(kMonday, 11);
  EXPECT_TRUE(model().hasStageToChallenge());

  // The cooldown from 23:50 would last until 00:50, but the new day ends it, so the dot is back at
  // 00:10.
  setServerTime(kMonday, 23, 50);
  enterNow();
  setServerTime(kMonday + 1, 0, 10);
  EXPECT_TRUE(model().hasStageToChallenge());
  logIn("common { level: 1 }");
  EXPECT_FALSE(model().hasStageToChallenge());
}

TEST_F(ActivityStagesModel, ABoughtTryLeadsIntoTheFightOnlyWhenAskedAndPossible) {
  add(5, "week_date: 1");
  const auto buy = [&](bool fightAfter, const std::string& reply) {
    model().reqForcibleBuyActivityStage(5, 1, fightAfter);
    receive<proto::ReqForcibleBuyActivityStageResult>(reply + " activity_id: 5");
    return takeSent<proto::ActivityFightReqCheckCS2BS>();
  };
  EXPECT_THAT(
      buy(false, "result: success client_sync { instance { action: Add object { stage: 1 count: 9 } } }"),
      IsEmpty());
  EXPECT_EQ(Scenario::Instance().getStageById(1)->getLeftTimesToday(), 9);
  EXPECT_THAT(buy(true, "result: success stage_id: 404"), IsEmpty());
  // Stage 2 costs 101, so the bought try ends in an offer of stamina and no check is sent.
  EXPECT_THAT(buy(true, "result: success stage_id: 2"), IsEmpty());
  EXPECT_EQ(prompts.spiritOffers, 1);
  EXPECT_THAT(buy(true, "result: daily_times_limit stage_id: 1"), IsEmpty());
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("cannot_buy_challenge_again")));
  EXPECT_EQ(buy(true, "result: success stage_id: 1").at(0).ShortDebugString(),
            "map { level: 1 map: 1 fightType: PVE_ACTIVITY } activity_id: 5");

  // The reply names the fight type but no stage or activity; the model supplies those from the
  // check it sent.
  const std::string accepted = "error: NO_ERROR_CODE info { fightType: PVE_ACTIVITY }";
  receive<proto::FightErrorBS2CS>(accepted);  // The screen has gone.
  support::RecordingBattle battle(proto::PVE_ACTIVITY);
  receive<proto::FightErrorBS2CS>(accepted);
  EXPECT_EQ(std::get<fight::ActivityStage>(battle.starts.at(0)).stage->getActivityId(), 5);
}

}  // namespace
}  // namespace client
