/*
 * Checks the daily and levelling gifts around Activity: the meal, the sign-in, level gifts, the
 * growth plan, VIP gifts, exchanges, the day surprise and the replacement of generals. A test
 * writes rows, logs in, then feeds in pushes or sync messages and reads the lists the screens
 * would show. In those lists, what is already claimed goes to the end. The fixture does not log
 * in, so each test that needs a player chooses its state.
 */
#include "client/model/activity/Welfare.h"

#include <fmt/format.h>

#include "client/model/activity/Activity.h"
#include "client/model/activity/CardReplacement.h"
#include "client/model/activity/DaySurprise.h"
#include "client/model/activity/EventExchange.h"
#include "client/model/activity/FreeMeal.h"
#include "client/model/activity/LevelGifts.h"
#include "client/model/activity/MonthlySignIn.h"
#include "client/model/item/Card.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/player.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::VariantWith;

class WelfareModel : public support::ModelTest, public FreeMealListener {
protected:
  void updateByMsgState(const proto::AskForCanEatPattyResult&, std::optional<MealQuestion>) override {
    // The flag is read during the callback, so the list shows that the model had already taken in
    // the answer when it told its listener.
    mealFlags.push_back(activity.meal().getIsCanEatPatty());
  }

  Activity& activity = Activity::Instance();
  std::vector<bool> mealFlags;
};

TEST_F(WelfareModel, TheMealCountsDownToItsNextChange) {
  using enum FreeMeal::State;
  // Times are minutes of the day: 720 to 780 is 12:00 to 13:00, and 1080 to 1140 is 18:00 to
  // 19:00.
  putRow<cfg::DailyEventConfig>("id: 5 open_time: 720 close_time: 780");
  putRow<cfg::DailyEventConfig>("id: 6 open_time: 1080 close_time: 1140");
  const struct {
    int hour, minute;
    FreeMeal::Phase hungry, fed;
    size_t queries;
  } cases[] = {{11, 59, {Waiting, 60}, {Waiting, 60}, 0},
               {12, 30, {Open, 1800}, {Waiting, 330 * 60}, 1},
               {17, 0, {Waiting, 3600}, {Waiting, 3600}, 0},
               {19, 0, {Open, 0}, {OverForToday, 0}, 1},
               {19, 1, {OverForToday, 0}, {OverForToday, 0}, 0}};
  for (const auto& [hour, minute, hungry, fed, queries] : cases) {
    SCOPED_TRACE(hour * 100 + minute);
    setServerTime(20260610, hour, minute);
    activity.meal().checkEatPartyTime();
    EXPECT_EQ(FreeMeal::getStateAndLeftTimeForEatPatty(true), hungry);
    EXPECT_EQ(FreeMeal::getStateAndLeftTimeForEatPatty(false), fed);
    EXPECT_EQ(takeSent<proto::AskForCanEatPatty>().size(), queries);
  }
}

TEST_F(WelfareModel, TheRedDotFollowsTheMealAndTheSignIn) {
  // The field level_reward counts the level gifts already claimed; 99 keeps them from lighting the
  // dot in this test.
  logIn("common { level_reward: 99 }");
  EXPECT_EQ(takeSent<proto::AskForCanEatPatty>().size(), 1u);
  EXPECT_EQ(takeSent<proto::AskForMonthRegisterState>().size(), 1u);
  EXPECT_FALSE(activity.getHasNewTip());

  activity.meal().setArmyDelegate(this);
  receive<proto::AskForCanEatPattyResult>("state: Ok");
  EXPECT_TRUE(activity.getHasNewTip());
  // An empty reply has no state Ok, so it takes the meal back and the dot goes out.
  receive<proto::AskForCanEatPattyResult>("");
  EXPECT_THAT(mealFlags, ElementsAre(true, false));

  for (const auto& [mask, count, isSigned] :
       {std::tuple{0x402u, 2, true}, {0x80000200u, 2, false}, {0xfffffffeu, 31, false}}) {
    receive<proto::AskForMonthRegisterStateResult>(fmt::format("month_information: {}", mask));
    EXPECT_EQ(activity.signIn().getSignedCount(), count);
    EXPECT_EQ(activity.getHasNewTip(), !isSigned) << mask;
  }
  // Today is still unsigned after the last mask, so it is the low level that puts out the dot.
  sync("common {" + common("level: 1") + "}");
  EXPECT_FALSE(activity.getHasNewTip()) << "sign-in is not open yet";
}

TEST_F(WelfareModel, EveryMonthHasItsOwnFullCalendar) {
  logIn();
  RewardList previous;
  for (int month = 1; month <= 12; ++month) {
    setServerTime(20260001 + month * 100);
    const auto& calendar = activity.signIn().getSignInBonus();
    ASSERT_EQ(calendar.size(), 30u);
    // The exchange stores this month's entry and returns last month's, so neighbouring months are
    // compared. January is held against an empty list, which also shows that its entry has
    // rewards.
    EXPECT_NE(std::exchange(previous, calendar.at(7).rewards), calendar.at(7).rewards) << month;
  }
}

TEST_F(WelfareModel, ClaimedLevelGiftsMoveToTheEnd) {
  logIn("common { level: 12 level_reward: 1 }");
  clearTable<cfg::SignupBonusConfig>();
  // The three values are whether a gift is due, the level of the first one listed, and whether all
  // are claimed. An empty table counts as all claimed.
  EXPECT_THAT(welfare::getHasBonusForLevelup(), FieldsAre(false, std::nullopt, true));

  // The ids run against the levels (level 5 gets id 25, level 20 gets id 10), so an order by id
  // would fail the check below.
  for (const int level : {20, 5, 10})
    putRow<cfg::SignupBonusConfig>(fmt::format("id: {} type: 5 condition: {}", 30 - level, level));
  // One gift is claimed, and gifts are claimed from the lowest level up, so it is the one for
  // level 5.
  EXPECT_THAT(welfare::getLevelBonus(),
              ElementsAre(FieldsAre(10, _, false), FieldsAre(20, _, false), FieldsAre(5, _, true)));
  EXPECT_THAT(welfare::getHasBonusForLevelup(), FieldsAre(true, 10, false));
  sync("common {" + common("level_reward: 2") + "}");
  // The next gift needs level 20 and the player has 12, so it is named but not due.
  EXPECT_THAT(welfare::getHasBonusForLevelup(), FieldsAre(false, 20, false));
  sync("common {" + common("level_reward: 3") + "}");
  EXPECT_THAT(welfare::getHasBonusForLevelup(), FieldsAre(false, 5, true));
}

// The tab may be gone when the reply comes (the spinner gave up, another tab was chosen): the claim still
// counts, and a refusal changes nothing.
TEST_F(WelfareModel, ALevelGiftsReplyIsAppliedWithoutItsTab) {
  logIn("common { level: 12 level_reward: 0 coin: 100 }");
  clearTable<cfg::SignupBonusConfig>();
  for (const int level : {5, 10})
    putRow<cfg::SignupBonusConfig>(fmt::format("id: {} type: 5 condition: {}", level, level));
  LevelGifts& gifts = activity.levelGifts();
  gifts.askForLevelReward();
  EXPECT_EQ(takeSent<proto::AskForLevelReward>().size(), 1u);

  receive<proto::AskForLevelRewardResult>("state: Ok client_sync { common { " +
                                          common("level_reward: 1 coin: 5100") + " } }");
  EXPECT_EQ(player().getLevelReward(), 1);
  EXPECT_EQ(player().getCoin(), 5100);
  EXPECT_EQ(gifts.lastGains().size(), 1u);
  EXPECT_THAT(welfare::getLevelBonus(), ElementsAre(FieldsAre(10, _, false), FieldsAre(5, _, true)));

  // This refusal carries a sync as well, and none of it may be applied; the last gains are
  // emptied.
  receive<proto::AskForLevelRewardResult>("state: BagNeedCleanUp client_sync { common { " +
                                          common("level_reward: 2 coin: 9999") + " } }");
  EXPECT_EQ(player().getLevelReward(), 1);
  EXPECT_EQ(player().getCoin(), 5100);
  EXPECT_TRUE(gifts.lastGains().empty());
}

TEST_F(WelfareModel, AGrowthRewardIsDueOnlyForAVipOfTheNextPlansLevel) {
  clearTable<cfg::RebateConfig>();
  // The default player is level 50, enough for the first plan and one short of the second.
  putRow<cfg::RebateConfig>("id: 1 active_level: 50");
  putRow<cfg::RebateConfig>("id: 2 active_level: 51");
  logIn();
  EXPECT_FALSE(welfare::getCanFetchGrowBonus());
  sync("common {" + common("vip_level: 2") + "}");
  EXPECT_TRUE(welfare::getCanFetchGrowBonus());

  // One reward received makes plan 2 the next, and its level of 51 is not reached.
  sync("vip_state { receive_development_plan_gift_times: 1 }");
  EXPECT_FALSE(welfare::getCanFetchGrowBonus());
  EXPECT_THAT(welfare::getAllGrowthPlans(),
              ElementsAre(FieldsAre(51, _, _, false), FieldsAre(50, _, _, true)));
}

TEST_F(WelfareModel, VipGiftsStartWithTodays) {
  // Nine gifts received are one full round of seven and two more, so days 1 and 2 are taken and
  // day 3 is today's. The VIP time ends a minute after noon, before the 13:00 set below.
  logIn(fmt::format("vip_state {{ end_time: {} total_receive_gift_times: 9 }}", kStartTime + 60));
  std::string days;
  for (const auto& gift : welfare::getAllVipBonus()) {
    days += fmt::format("{}{}{} ", gift.dayIndex, gift.canFetched ? "!" : "", gift.hasFetched ? "x" : "");
  }
  EXPECT_EQ(days, "3! 4 5 6 7 1x 2x ");
  EXPECT_TRUE(welfare::getCanFetchVipGif());
  setServerTime(20260610, 13);
  EXPECT_FALSE(welfare::getCanFetchVipGif());
}

TEST_F(WelfareModel, ExchangesAreOfferedByDateAndCountedUntilTheDailyReset) {
  clearTable<cfg::ExchangeConfig>();
  putRow<cfg::ExchangeConfig>(
      "id: 1 activity_id: 1011 open_time: 20260610 close_time: 20260611 daily_exchange: 3");
  putRow<cfg::ExchangeConfig>("id: 2 activity_id: 1011 open_time: 20260601 close_time: 20260610");
  // The second row closes as 10 June begins, so it is not offered at noon, yet it keeps its entry
  // in the limits below.
  EXPECT_THAT(EventExchange::getExchangeArray(ACI_ID_EXCHANGE), ElementsAre(AllConfig::exchange().find(1)));

  receive<proto::PlayerDailyChangedInformation>(
      "exchange { record { id: 1 count: 5 } record { id: 9 count: 1 } }");
  const auto& limits = activity.exchange().getExchangeTimesLimit();
  // The values are the daily limit, the number used and the number left. Five used of three leaves
  // 0, not -2. A row without a limit has -1, and record 9, which has no row, adds no entry.
  EXPECT_THAT(limits,
              ElementsAre(testing::Pair(1, FieldsAre(3, 5, 0)), testing::Pair(2, FieldsAre(-1, 0, 0))));
  // An empty exchange message is the daily reset. The limits are held by reference, so the check
  // sees the change.
  receive<proto::PlayerDailyChangedInformation>("exchange {}");
  EXPECT_THAT(limits.at(1), FieldsAre(3, 0, 3));
}

TEST_F(WelfareModel, TheDaySurpriseLastsForSevenGifts) {
  logIn();
  DaySurprise& surprise = activity.daySurprise();
  EXPECT_FALSE(surprise.isDaySurpriseValid());
  EXPECT_THAT(surprise.getDaySurpriseBonus(),
              testing::AllOf(testing::SizeIs(7), testing::Each(testing::Not(testing::IsEmpty()))));

  for (const auto& [offered, taken, isDue, isShown] :
       {std::tuple{3, 2, true, true}, {3, 3, false, true}, {7, 7, false, false}}) {
    sync(fmt::format("rebate {{ object {{ rebate_id: 3001 rebate_count: {} current_draw_count: {} }} }}",
                     offered, taken));
    // This sync names a different rebate, and the state of 3001 from the line above has to survive
    // it.
    sync("rebate { object { rebate_id: 1002 rebate_count: 1 } }");
    // A gift is due while fewer are taken than offered. After 3 of 3 the event stays visible,
    // after 7 of 7 it is gone.
    EXPECT_EQ(surprise.getCanFetchSurpriseBonus(), isDue) << taken;
    EXPECT_EQ(surprise.isDaySurpriseValid(), isShown) << taken;
  }
}

TEST_F(WelfareModel, AGeneralIsReplacedWithinItsGroupAtItsGrade) {
  for (const auto& [unitId, group] : {std::pair{12050204, 2}, {12050304, 2}, {14010101, 0}}) {
    // A copy of the existing row is changed and handed over to the table, so the unit keeps its
    // other values.
    auto unit = std::make_unique<cfg::UnitConfig>(AllConfig::unit().at(unitId));
    unit->set_group(group);
    putRow(std::move(unit));
  }
  putRow<cfg::activity_exchange_cardConfig>(
      "id: 5015 card_group_high { array: 110501 } cost_money_normal: 800 card_group_normal { array: 120502 }"
      "card_group_normal { array: 120503 } card_group_normal { array: 120301 }");
  logIn(
      "card { card { id: 1 config_id: 12050204 } card { id: 2 config_id: 14010101 }"
      "card { id: 3 config_id: 12050304 state: MINE_WORK } }");

  const auto own = replacement::getCardsForReplaced();
  // Card 2 has no group and card 3 is at work in the mine, which leaves card 1.
  ASSERT_THAT(own, ElementsAre(testing::Pair(2, testing::SizeIs(1))));
  // The plain pointer is valid as long as own holds the card.
  const Card* card = own.at(2)[0].get();
  EXPECT_EQ(replacement::getCardReplaceCost(card), 800);

  const auto targets = replacement::getCardReplaceTarget(card);
  // The card's own general, 120502, is left out. 120503 comes as a card with the grade ending 04
  // of the card given up, hence 12050304, while 120301 stays a bare id.
  ASSERT_THAT(targets,
              ElementsAre(testing::Pair(2, ElementsAre(VariantWith<CardPtr>(_), VariantWith<int>(120301)))));
  EXPECT_EQ(std::get<CardPtr>(targets.at(2)[0])->getConfigId(), 12050304);
  // Without a card both groups are listed whole: one high general and three normal ones.
  EXPECT_THAT(replacement::getCardReplaceTarget(),
              ElementsAre(testing::Pair(1, testing::SizeIs(1)), testing::Pair(2, testing::SizeIs(3))));
}

}  // namespace
}  // namespace client
