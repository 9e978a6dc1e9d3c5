/*
 * Feeds rebates to Mall through logins and syncs and checks which of them show, pay out or are
 * forgotten. Rebates are kept in fixed slots by their id, and whether one is visible is worked out
 * from its end time, money and count against the clock.
 */
#include "client/model/draw/Mall.h"

#include <fmt/format.h>

#include "support/model/ModelTest.h"

namespace client {
namespace {

class MallModel : public support::ModelTest {
protected:
  void update(const std::string& rebate) { sync("rebate { action: Update object { " + rebate + " } }"); }

  Mall& mall = Mall::Instance();
};

TEST_F(MallModel, EachRebateKeepsItsOwnSlotWhateverTheOrder) {
  // Only 1003 belongs to a slot asked about here, the ten-draw one. The other two ids must not
  // slip into the one-draw slot, which stays empty until 1002 arrives.
  logIn(
      "rebate { list { rebate_id: 1003 rebate_money: 50 } list { rebate_id: 3001 } list { rebate_id: 1001 } "
      "}");
  EXPECT_FALSE(mall.isShowRebateView(Mall::kOneDrawRebate));
  EXPECT_TRUE(mall.isShowRebateView(Mall::kTenDrawRebate));
  EXPECT_TRUE(mall.hasTenLotteryRebateReward());

  update("rebate_id: 1002 current_draw_count: 2");
  EXPECT_EQ(mall.getRebateData()[Mall::kOneDrawRebate]->currentDrawCount, 2);
  EXPECT_EQ(mall.getRebateData()[Mall::kTenDrawRebate]->rebateMoney, 50);
}

TEST_F(MallModel, ARebateIsHiddenOnceItHasEndedAndIsPaidOut) {
  logIn("rebate { list { rebate_id: 1002 } }");
  // Each of the first three rows has a single reason to stay visible: a second left, money
  // waiting, or a count of only 2. An end time equal to now counts as ended.
  for (const auto& [left, money, count, isShown] :
       {std::tuple{1, 0, 3, true}, {0, 5, 3, true}, {0, 0, 2, true}, {0, 0, 3, false}}) {
    update(fmt::format("rebate_id: 1002 rebate_end_time: {} rebate_money: {} rebate_count: {}",
                       kStartTime + left, money, count));
    EXPECT_EQ(mall.isShowRebateView(Mall::kOneDrawRebate), isShown) << left << " " << money << " " << count;
  }
}

TEST_F(MallModel, TheNextPlayerDoesNotInheritRebates) {
  logIn("rebate { list { rebate_id: 1003 rebate_money: 50 } }");
  gameData().forgetSession();
  logIn("id: 2");
  EXPECT_FALSE(mall.hasTenLotteryRebateReward());
  EXPECT_FALSE(mall.isShowRebateView(Mall::kTenDrawRebate));
}

TEST_F(MallModel, AFreeDrawOfEitherKindIsDueAtItsVerySecond) {
  logIn();
  // A wait of 0 puts the last draw exactly one period back, which is already due; 1 is a second
  // too early. Either kind is enough.
  for (const auto& [loyaltyWait, itemWait, isDue] : {std::tuple{1, 1, false}, {0, 1, true}, {1, 0, true}}) {
    player().setLastLoyaltyFreeDrawTime(kStartTime - initData(InitData::FreeLoyaltyDrawMinutes) * 60 +
                                        loyaltyWait);
    player().setLastItemFreeDrawTime(kStartTime - initData(InitData::FreeItemDrawMinutes) * 60 + itemWait);
    EXPECT_EQ(mall.getHasLotteryNewEvent(), isDue) << loyaltyWait << " " << itemWait;
  }
}

}  // namespace
}  // namespace client
