#include <gtest/gtest.h>

#include "protocol/activity.pb.h"
#include "protocol/recharge.pb.h"
#include "standin/activities.pb.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;

constexpr int64_t kDay = 86400;

// Gold lies in two balances, money and point, and the sum keeps the checks independent of which
// one a reward or a price touches.
int64_t gold(const StandinClient& client) {
  return client.player().common().money() + client.player().common().point();
}

// The host starts on the 2nd of March; the month's cells pay 10000 coins, then 30 gold, then experience.
TEST(StandinWelfare, SignsTheMonthsNextCellOnceADayWhateverTheDate) {
  using Reply = proto::AskForMonthRewardResult;
  StandinHost host;
  StandinClient client{host, players::fresh()};
  // A row's daysLater counts from the row before it. Bit n of the mask is day n of the month: the
  // 2nd sets bit 2, giving 4, and three days later the 5th adds bit 5, giving 36.
  const struct {
    int64_t daysLater;
    Reply::State state;
    uint32_t mask;
    int64_t goldGained;
  } cases[] = {
      {0, Reply::Ok, 1u << 2, 0},
      {0, Reply::NoRight, 1u << 2, 0},
      // Two days missed: the next sign-in still pays the second cell.
      {3, Reply::Ok, 1u << 2 | 1u << 5, 30},
      {0, Reply::NoRight, 1u << 2 | 1u << 5, 0},
  };
  for (const auto& [daysLater, state, mask, goldGained] : cases) {
    SCOPED_TRACE(mask);
    host.skip(daysLater * kDay);
    client.takeNames();
    const int64_t before = gold(client);
    const Reply reply = client.ask<proto::AskForMonthReward, Reply>();
    EXPECT_EQ(reply.state(), state);
    EXPECT_EQ(client.player().part<record::SignIn>().days(), mask);
    // The reply's month_reward is compared for a success alone, while the stored mask is checked
    // for refusals too.
    if (state == Reply::Ok) {
      EXPECT_EQ(reply.month_reward(), mask);
    }
    EXPECT_EQ(gold(client) - before, goldGained);
  }
}

TEST(StandinWelfare, ASignInThatTheMonthOrTheBagsCannotPayTakesNothing) {
  using Reply = proto::AskForMonthRewardResult;
  // Thirty days signed, all but today: the month has no cell left.
  const uint32_t thirty = 0xfffffffau;
  // Four days signed: the fifth cell is a book, and the item bag is full.
  const uint32_t four = 1u << 10 | 1u << 11 | 1u << 12 | 1u << 13;
  // In 0xfffffffa bits 0 and 2 are clear. Bit 0 is no day and bit 2 is today, so of the 31 days
  // thirty are signed.
  const struct {
    uint32_t mask;
    int itemBag;
    Reply::State state;
  } cases[] = {{thirty, 100, Reply::NeedLoginedMore}, {four, 0, Reply::UNKNOWN}, {four, 100, Reply::Ok}};
  for (const auto& [mask, itemBag, state] : cases) {
    SCOPED_TRACE(mask);
    // A host per row brings the clock back to the 2nd, which is unsigned in both masks.
    StandinHost host;
    StandinClient client{host, players::fresh().with([mask, itemBag](standin::Player& player) {
                           auto& sheet = player.part<record::SignIn>();
                           // The sheet carries the month it belongs to, here the one the host's
                           // clock stands in, so that the marks count for it.
                           sheet.set_month(202603);
                           sheet.set_days(mask);
                           player.common().mutable_limit()->set_max_item_bag_size(itemBag);
                         })};
    const int64_t before = gold(client);
    EXPECT_EQ((client.ask<proto::AskForMonthReward, Reply>().state()), state);
    // A success adds today's bit to the mask, and a refusal leaves the mask as it was.
    const uint32_t after = state == Reply::Ok ? mask | 1u << 2 : mask;
    EXPECT_EQ(client.player().part<record::SignIn>().days(), after);
    if (state != Reply::Ok) {
      EXPECT_EQ(gold(client), before);
    }
  }
}

TEST(StandinWelfare, HandsOutOneVipGiftADayInTurnWhileTheVipLasts) {
  using Reply = proto::AskForVipGiftResult;
  StandinHost host;
  // The rows below skip 0, 0, 1, 0 and 2 days, three in all, so the last one reaches the end time
  // and finds the VIP over.
  const int64_t vipEnds = host.now() + 3 * kDay;
  StandinClient client{host, players::fresh().with([vipEnds](standin::Player& player) {
                         auto& vip = *player.state().mutable_vip_state();
                         vip.set_end_time(vipEnds);
                         // Three gifts already received make the next one the fourth.
                         vip.set_total_receive_gift_times(3);
                       })};
  const auto claimed = [&] { return client.player().state().vip_state().total_receive_gift_times(); };
  const auto coins = [&] { return client.player().common().coin(); };
  // The refusal for a full bag must not use up the day's gift: the row after it asks on the same
  // day with room in the bag and is paid.
  const struct {
    int64_t daysLater;
    int itemBag;
    Reply::State state;
    int claimed;
    int64_t coinsGained;
  } cases[] = {
      // The fourth day of the cycle is gold and books.
      {0, 100, Reply::Ok, 4, 0},
      {0, 100, Reply::NoRightForToday, 4, 0},
      // The fifth is coins and stamina, and stamina takes a cell of the item bag.
      {1, 0, Reply::NeedCleanBags, 4, 0},
      {0, 100, Reply::Ok, 5, 30000},
      {2, 100, Reply::NeedVip, 5, 0},
  };
  for (const auto& [daysLater, itemBag, state, count, coinsGained] : cases) {
    SCOPED_TRACE(count);
    host.skip(daysLater * kDay);
    client.edit([itemBag](standin::Player& player) {
      player.common().mutable_limit()->set_max_item_bag_size(itemBag);
    });
    client.takeNames();
    const int64_t before = coins();
    EXPECT_EQ((client.ask<proto::AskForVipGift, Reply>().state()), state);
    EXPECT_EQ(claimed(), count);
    EXPECT_EQ(coins() - before, coinsGained);
  }
}

// Plans pay 300 gold at level 10, 500 at 20 and 700 at 30; the fund costs 1000 and asks for VIP 2.
TEST(StandinWelfare, SellsTheGrowthFundOnceAndPaysItsPlansInOrderAsTheLevelAllows) {
  using Buy = proto::BuyVipTicketResultS2C;
  using Claim = proto::AskForVipRebateResult;
  StandinHost host;
  // Level 25 lies between the plans for 20 and 30, so two plans can be claimed and the third
  // cannot.
  StandinClient client{host, players::fresh().atLevel(25)};
  // Inside this test the name hides the function gold above and is called without a client.
  const auto gold = [&] { return client.player().common().money() + client.player().common().point(); };
  const auto buy = [&] {
    client.takeNames();
    return client.ask<proto::BuyVipTicketC2S, Buy>().error();
  };
  const auto claim = [&] {
    client.takeNames();
    return client.ask<proto::AskForVipRebate, Claim>().state();
  };
  EXPECT_EQ(buy(), Buy::NOT_MONTH_VIP);
  EXPECT_EQ(claim(), Claim::NeedMonthVip);
  // The VIP level is now enough while the gold is one short, so the next refusals concern the
  // missing fund and then its price.
  client.edit([](standin::Player& player) {
    player.common().set_vip_level(2);
    player.common().set_money(999);
  });
  EXPECT_EQ(claim(), Claim::NeedVipTicket);
  EXPECT_EQ(buy(), Buy::NEED_MORE_MONEY);
  EXPECT_EQ(gold(), 999);
  client.edit([](standin::Player& player) { player.common().set_money(1000); });
  EXPECT_EQ(buy(), Buy::NO_ERROR_CODE);
  // No gold is left at this point, so the answer shows that owning the fund is looked at before
  // the price.
  EXPECT_EQ(buy(), Buy::HAS_BUY_TICKET);
  EXPECT_EQ(gold(), 0);

  // The gold is a running total from 0: 300, then 300 + 500 = 800, and still 800 when the level is
  // too low.
  const struct {
    Claim::State state;
    int64_t gold;
    int claimed;
  } claims[] = {{Claim::Ok, 300, 1}, {Claim::Ok, 800, 2}, {Claim::NeedLevel, 800, 2}};
  for (const auto& [state, total, claimed] : claims) {
    SCOPED_TRACE(claimed);
    EXPECT_EQ(claim(), state);
    EXPECT_EQ(gold(), total);
    EXPECT_EQ(client.player().state().vip_state().receive_development_plan_gift_times(), claimed);
  }
}

}  // namespace

// The pack of level 1 costs 38 gold and pays 20000 coins; that of level 2 costs 98, pays 40000 coins and
// holds a general; level 0 has none.
TEST(StandinWelfare, SellsEachVipLevelsPackOnceToAPlayerOfThatLevelAndTakesNothingOnARefusal) {
  using Reply = proto::BuyVipGiftResultS2c;
  StandinHost host;
  // 120 gold pays for the level 2 pack and leaves 120 - 98 = 22, too little for the 38 of the
  // level 1 pack. Point is set to 0 so that it adds nothing to the sum.
  StandinClient client{host, players::fresh().with([](standin::Player& player) {
                         player.common().set_vip_level(2);
                         player.common().set_money(120);
                         player.common().set_point(0);
                       })};
  const auto coins = [&] { return client.player().common().coin(); };
  // The level 2 pack is refused first with no room for its general, then sold, then refused as
  // already bought. The level 1 row needs that sale before it, since with 120 gold it would
  // succeed.
  const struct {
    int level;
    int cardBag;
    Reply::Error error;
    int64_t goldSpent;
    int64_t coinsGained;
  } cases[] = {
      {3, 100, Reply::NEED_VIP_LEVEL, 0, 0},
      {0, 100, Reply::SYSTEM_ERROR, 0, 0},
      {2, 0, Reply::SYSTEM_ERROR, 0, 0},
      {2, 100, Reply::NO_ERROR_CODE, 98, 40000},
      {2, 100, Reply::HAS_BUYED_GIFT, 0, 0},
      // 22 gold is left.
      {1, 100, Reply::NEED_MORE_MONEY, 0, 0},
  };
  for (const auto& [level, cardBag, error, goldSpent, coinsGained] : cases) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", card bag " << cardBag);
    client.edit([cardBag](standin::Player& player) {
      player.common().mutable_limit()->set_max_backup_card_bag_size(cardBag);
    });
    client.takeNames();
    const int64_t goldBefore = gold(client);
    const int64_t coinsBefore = coins();
    const Reply reply = client.ask<proto::BuyVipGiftC2S, Reply>("vip_level: " + std::to_string(level));
    EXPECT_EQ(reply.error(), error);
    EXPECT_EQ(goldBefore - gold(client), goldSpent);
    EXPECT_EQ(coins() - coinsBefore, coinsGained);
  }
  // Just the one sale is on record, so the refused levels left no trace.
  const auto& bought = client.player().state().vip_state().vip_level_gift();
  EXPECT_EQ(std::vector<int>(bought.begin(), bought.end()), std::vector<int>{2});
}
