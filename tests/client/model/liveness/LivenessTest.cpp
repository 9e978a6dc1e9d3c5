/*
 * Tests the daily activity list: which items are offered and in what order, when the dots and
 * claims light up, what the reward boxes hold, and what a granted claim changes. Tests put config
 * rows, send the message that starts a day, then send progress or claim replies and read the
 * results from Liveness and the player. The rows must be in place before the day starts.
 */
#include "client/model/liveness/Liveness.h"

#include "client/common/EventType.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "config/item.pb.h"
#include "config/liveness.pb.h"
#include "protocol/liveness.pb.h"
#include "protocol/player_state.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LivenessModel : public support::ModelTest {
protected:
  LivenessModel() { logIn(); }

  void startDay(const std::string& state = {}) {
    receive<proto::PlayerDailyChangedInformation>("liveness {" + state + "}");
  }
  // One item of a single step for each type.
  void offer(std::initializer_list<int> types) {
    clearTable<cfg::LivenessConfig>();
    for (const int type : types)
      putRow<cfg::LivenessConfig>(
          fmt::format("id: {} type: {} count: 1 value: 5 next_liveness: -1", type + 1, type));
    // The day is started last, so that it is set up with the rows just written. The row id is type
    // + 1, which keeps it above 0 for type 0.
    startDay();
  }
  // var_after equals the single step that offer() asks for, so one message finishes an item.
  void finish(int type, int points = 0) {
    receive<proto::LivenessProgressB2C>(
        fmt::format("type: {} var_after: 1 point: {} week_point: 700", type, points));
  }
  static std::vector<int> listed() {
    std::vector<int> types;
    for (const auto& item : Liveness::getValidLivenessItems()) types.push_back(item.iType);
    return types;
  }
};

// Starting from 2, 3, 7, 8 with 2 and 7 finished, 3 changes places with 2, then 8 with 2, giving
// 3, 8, 7, 2. The unfinished items keep their order, but the finished ones need not. Both messages
// carry 700 week points and the total stays 700, so the figure is taken over, not added.
TEST_F(LivenessModel, FinishedItemsSwapPlacesWithUnfinishedOnes) {
  offer({2, 3, 7, 8});
  finish(2);
  finish(7, 10);
  EXPECT_THAT(listed(), ElementsAre(3, 8, 7, 2));
  EXPECT_EQ(player().getGainedLivenessValue(), 10);
  EXPECT_EQ(player().getCurWeekLivenessVal(), 700);
}

// Type 5 waits for a stage, and its reason names that stage. At level 1 type 0 drops out, and
// passing the stage then brings type 5 in and lights the dot.
TEST_F(LivenessModel, LockedTypesAreLeftOutAndSayWhy) {
  offer({0, 2, 5});
  EXPECT_THAT(listed(), ElementsAre(0, 2));
  const auto opener = Scenario::Instance().getStageById(1010071);
  EXPECT_THAT(Liveness::getConditionByType(5).reason, testing::HasSubstr(opener->getStageName()));

  sync("common {" + common("level: 1") + "}");
  EXPECT_FALSE(Liveness::hasNewItemToFinish());
  opener->setIsPassed(true);
  EXPECT_THAT(listed(), ElementsAre(2, 5));
  EXPECT_TRUE(Liveness::hasNewItemToFinish());
}

// One point short of the sixth box, the untouched type 3 keeps the dot lit; reaching the box puts
// it out although type 3 is still open. The last message carries only 5 points, and the dot stays
// out with both items finished.
TEST_F(LivenessModel, AnItemsDotGoesOutWhenItIsStartedOrTheLastBoxIsReached) {
  const int lastBox = Liveness::getLivenessBonusArray().at(5).value;
  offer({2, 3});
  finish(2, lastBox - 1);
  EXPECT_TRUE(Liveness::hasNewItemToFinish());
  finish(2, lastBox);
  EXPECT_FALSE(Liveness::hasNewItemToFinish());
  finish(3, 5);
  EXPECT_FALSE(Liveness::hasNewItemToFinish());
}

TEST_F(LivenessModel, AClaimWaitsForAReachedBoxOrLastWeeksBonus) {
  // Zero points would meet a minimum of 0, so the answer here depends on no day having been
  // received yet.
  putRow<cfg::WeekLivenessConfig>("id: 1 min_liveness: 0");
  EXPECT_FALSE(Liveness::canFetchLivenessAwards());  // No figures have arrived.

  putRow<cfg::WeekLivenessConfig>("id: 1 min_liveness: 100");
  putRow<cfg::LivenessBonusConfig>("id: 1 liveness_value: 20");
  // Both thresholds are tried just below and exactly at their value: 19 and 99 allow no claim,
  // while 20 or 100 alone is enough. A reward already taken closes its claim again.
  const std::pair<const char*, bool> cases[] = {
      {"point: 19 last_week_point: 99", false},
      {"point: 20", true},
      {"point: 20 awrd_info { award_id: 1 is_get: 1 }", false},
      {"last_week_point: 100", true},
      {"last_week_point: 100 week_point_is_get: 1", false},
  };
  for (const auto& [state, canFetch] : cases) {
    startDay(state);
    EXPECT_EQ(Liveness::canFetchLivenessAwards(), canFetch) << state;
  }
}

TEST_F(LivenessModel, BoxesShowTheRewardsOfThePresentLevel) {
  putRow<cfg::DropConfig>(R"(id: 1 min_level: 1 max_level: 50 drop_data { array: [3, 0, 1] }
      drop_data { array: [20, 0, 2] } drop_data { array: [11, 0, 3] } drop_data { array: [8, 12050201, 4] })");
  // Each drop entry ends with its count, and the order is kept. The entry of type 20 shows
  // nothing, so four entries give three rewards. The drop covers levels 1 to 50, so at level 51
  // the box is empty.
  putRow<cfg::LivenessBonusConfig>("id: 1 liveness_value: 20 bonus: 1");
  EXPECT_THAT(Liveness::getLivenessBonusArray()[0].bonus,
              ElementsAre(GainedItem::picture(3059022, 1), GainedItem::picture(3059015, 3),
                          GainedItem{kRewardCard, 12050201, {}, 4}));
  sync("common {" + common("level: 51") + "}");
  EXPECT_THAT(Liveness::getLivenessBonusArray()[0].bonus, IsEmpty());
}

// No rows are put here, so this checks the loaded tables themselves: if all items together paid
// less than the last box asks, nobody could open it.
TEST_F(LivenessModel, AFullDayOpensTheLastBoxAndEveryBandPays) {
  startDay();
  EXPECT_EQ(player().getLivenessArray().size(), 21);
  EXPECT_GE(player().getTotalLivenessVal(), Liveness::getLivenessBonusArray().at(5).value);
  const auto bands = Liveness::getWeekBonusInfo();
  ASSERT_EQ(bands.size(), 4);
  for (const auto& band : bands) EXPECT_EQ(band.bonus.size(), 3);
}

// The model takes the reply whether or not a page is still there to show it: the flag, the items and the dots
// follow at once, and a refusal changes nothing.
TEST_F(LivenessModel, AGrantedClaimMarksItsBoxOrWeekAndAddsTheItems) {
  startDay("point: 60");
  // `tips` is a reference to a running counter, so it can be read again after each step. It is set
  // up after the day starts, which keeps that message's own posts out of the count.
  const int& tips = countPosts(EventType::UPDATE_TIP);
  const std::string gift = "client_sync { item { action: Add object { id: 7 type_id: 20801002 count: 2 } } }";
  // Both refusals carry the gift as well, which shows that the state decides and not the presence
  // of a block.
  receive<proto::AskForLivenessPointGiftResult>("state: NeedPoint award_id: 2 " + gift);
  receive<proto::AskForLivenessWeekPointGiftResult>("state: HasReceived " + gift);
  EXPECT_EQ(player().getLivenessAwardInfo(2), 0);
  EXPECT_EQ(player().getWeekLivenessAwarded(), 0);
  EXPECT_EQ(package().getPropsNumByConfigId(20801002), 0);
  EXPECT_EQ(tips, 0);

  receive<proto::AskForLivenessPointGiftResult>("state: Ok award_id: 2 " + gift);
  EXPECT_EQ(player().getLivenessAwardInfo(2), 1);
  EXPECT_EQ(package().getPropsNumByConfigId(20801002), 2);
  EXPECT_THAT(Liveness::Instance().gained(), ElementsAre(GainedItem{kRewardItem, 20801002, {}, 2}));
  receive<proto::AskForLivenessWeekPointGiftResult>(
      "state: Ok client_sync { item { action: Add object { id: 8 type_id: 20901001 count: 1 } } }");
  EXPECT_EQ(player().getWeekLivenessAwarded(), 1);
  EXPECT_EQ(package().getPropsNumByConfigId(20901001), 1);
  EXPECT_EQ(tips, 2);
}

}  // namespace
}  // namespace client
