#include "client/model/store/StoreRules.h"

#include "client/model/item/Reward.h"
#include "client/model/store/BatchCount.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class StoreRules : public support::ModelTest {};

TEST_F(StoreRules, TimesShowWholeHoursAboveAnHourAndMinutesBelow) {
  const std::pair<int64_t, std::string> cases[] = {{5400, "1小时"}, {7199, "1小时"}, {3601, "1小时"},
                                                   {3600, "60:00"}, {59, "00:59"},   {0, "00:00"},
                                                   {-5, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(store_rules::timeText(seconds), text) << seconds;
}

// A price of 0 from the server must not be divided by.
TEST_F(StoreRules, TowerPointsPayForAtMostFiftyBatches) {
  struct Case {
    int64_t points, price;
    int most;
  };
  const Case cases[] = {{100, 30, 3}, {20, 30, 0}, {500, 1, 50}, {60, 30, 2}, {100, 0, 50}, {0, 0, 50}};
  for (const auto& [points, price, most] : cases)
    EXPECT_EQ(store_rules::mostBatches(points, price), most) << points << " at " << price;
}

// The chip's own table names its general; a recipe that makes a general from the chip does not count.
TEST_F(StoreRules, AChipLeadsToTheGeneralOfItsOwnTableOrToNone) {
  putRow<cfg::CardCombineConfig>("id: 20399901 target_card: 12099901");
  putRow<cfg::CombineSummaryConfig>("id: 20399902 target_type: 8 target_item: 12099902 count: 1");
  EXPECT_EQ(store_rules::cardOfChip(20399901), 12099901);
  EXPECT_EQ(store_rules::cardOfChip(20399902), 0);
}

TEST_F(StoreRules, TheGoodsKindFollowsTheConfigId) {
  EXPECT_EQ(store_rules::goodsKind(20), kRewardItem);
  EXPECT_EQ(store_rules::goodsKind(22401013), kRewardItem);
  EXPECT_EQ(store_rules::goodsKind(30100101), kRewardEquipment);
  EXPECT_EQ(store_rules::goodsKind(11050105), kRewardCard);
  EXPECT_EQ(store_rules::rowOfCell(1), 0);
  EXPECT_EQ(store_rules::rowOfCell(3), 0);
  EXPECT_EQ(store_rules::rowOfCell(4), 1);
  EXPECT_EQ(store_rules::rowCount(7), 3);
}

TEST_F(StoreRules, TheBatchCountStaysBetweenNoneAndItsMaximum) {
  BatchCount count;
  count.setMaximum(3);
  for (int tap = 0; tap < 4; ++tap) count.plus();
  EXPECT_EQ(count.count(), 3);
  count.type("999");
  EXPECT_EQ(count.count(), 3);
  count.type("99999999999999999999");
  EXPECT_EQ(count.count(), 3);
  count.type("2");
  EXPECT_EQ(count.count(), 2);
  count.type("abc");
  EXPECT_EQ(count.count(), 0);
  count.type("-4");
  EXPECT_EQ(count.count(), 0);
  count.minus();
  EXPECT_EQ(count.count(), 0);

  // Too few points for one batch: the count still starts at 1, a plus brings it down to the maximum of 0,
  // and the max button does nothing.
  BatchCount poor;
  poor.setMaximum(0);
  EXPECT_EQ(poor.count(), 1);
  poor.toMaximum();
  EXPECT_EQ(poor.count(), 1);
  poor.plus();
  EXPECT_EQ(poor.count(), 0);

  BatchCount unset;
  unset.minus();
  EXPECT_EQ(unset.count(), 0);
  unset.toMaximum();
  EXPECT_EQ(unset.count(), BatchCount::kUnsetMaximum);
}

}  // namespace
}  // namespace client
