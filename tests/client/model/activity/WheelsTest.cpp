#include <fmt/format.h>

#include "client/model/activity/Activity.h"
#include "client/model/activity/MoneyTree.h"
#include "client/model/activity/QuickMoney.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "protocol/activity.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

// Runs the wheels to their last stop and gives the wheels in the order they stopped.
std::vector<int> stopOrder(SlotWheels& wheels, int& ticks) {
  std::vector<int> order;
  ticks = 0;
  while (order.size() < SlotWheels::kWheels && ticks < 2000) {
    wheels.tick();
    ++ticks;
    for (int wheel = 1; wheel <= SlotWheels::kWheels; ++wheel) {
      if (wheels.phase(wheel) == SlotWheels::Phase::Stopped && std::ranges::find(order, wheel) == order.end())
        order.push_back(wheel);
    }
  }
  return order;
}

TEST(QuickMoneyWheels, StopFromTheUnitsOnTheAmountsFiveLowestDigitsAndReturnToNoughtLater) {
  const struct {
    int64_t amount;
    std::array<int, 5> digits;  // Units first.
  } cases[] = {
      {358, {8, 5, 3, 0, 0}},
      {123456, {6, 5, 4, 3, 2}},
      {0, {0, 0, 0, 0, 0}},
  };
  for (const auto& [amount, digits] : cases) {
    SCOPED_TRACE(amount);
    SlotWheels wheels;
    wheels.start(amount);
    int ticks = 0;
    EXPECT_EQ(stopOrder(wheels, ticks), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int wheel = 1; wheel <= 5; ++wheel) EXPECT_EQ(wheels.digit(wheel), digits[wheel - 1]) << wheel;
    // Each wheel aims for 1.9 s worth of steps, then slows through a whole turn: within about 9 s.
    EXPECT_GT(ticks * 0.03, 5 * 1.5);
    EXPECT_LT(ticks * 0.03, 10.5);
    // The tick of the last stop is the first counted; past 75 the wheels reset.
    for (int tick = 1; tick < 75; ++tick) EXPECT_EQ(wheels.tick(), SlotWheels::Event::None);
    EXPECT_EQ(wheels.tick(), SlotWheels::Event::Reset);
    EXPECT_FALSE(wheels.isRunning());
    for (int wheel = 1; wheel <= 5; ++wheel) EXPECT_EQ(wheels.digit(wheel), 0);
  }
}

TEST(QuickMoneyDates, ShowTheDayBeforeTheCloseDate) {
  EXPECT_EQ(QuickMoney::datesText(20261001, 20261101), "10月1日 -- 10月31日23点59分");
  EXPECT_EQ(QuickMoney::datesText(20260105, 20260301), "1月5日 -- 2月28日23点59分");
}

TEST(MoneyTreeChance, ReadsAsAPlainPercentage) {
  const struct {
    int64_t rate;
    const char* text;
  } cases[] = {{255, "2.55%"}, {250, "2.5%"}, {200, "2%"}, {5, "0.05%"}, {0, "0%"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(MoneyTree::percentText(rate), text);
}

class QuickMoneyModel : public support::ModelTest {
protected:
  QuickMoneyModel() { logIn("common { money: 100 }"); }
};

// A recharge that lands between the use and its reply is not winnings: only the reply's sync counts.
TEST_F(QuickMoneyModel, WinningsAreTheGoldThatTheRepliesSyncAdds) {
  auto& quickMoney = Activity::Instance().quickMoney();
  const auto* first = QuickMoney::useRow(1);
  ASSERT_NE(first, nullptr);
  quickMoney.use();
  EXPECT_EQ(takeSent<proto::ReqUseQuickMoney>().size(), 1u);
  sync("common {" + common("money: 600") + "}");
  const int64_t won = QuickMoney::mostOf(*first);
  receive<proto::ReqUseQuickMoneyResult>(
      fmt::format("state: Success client_sync {{ common {{ {} }} }}",
                  common(fmt::format("money: {}", 600 - first->money_cost() + won))));
  EXPECT_EQ(player().getMoney(), 600 - first->money_cost() + won);
  EXPECT_EQ(quickMoney.lastWin(), won);
}

}  // namespace
}  // namespace client
