#include <gtest/gtest.h>

#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;

constexpr int64_t kDay = 86400;

// Two shakes a day at VIP 0 and six at VIP 1; shakes 1 and 2 cost 10 gold, 3 to 6 cost 20, and while the
// discount event runs (days 20 to 23 of the account) they cost half.
TEST(StandinMoneyTree, ShakesWithinTheDaysLimitForTheirPriceAndRefusesWithoutTakingAnything) {
  using Reply = proto::UseMoneyTreeResult;
  const struct {
    const char* name;
    int vip;
    int64_t gold;
    int used;
    int64_t day;
    Reply::Result word;
    int64_t goldAfter;
  } cases[] = {
      {"first shake", 0, 25, 0, 0, Reply::success, 15},
      {"second shake", 0, 25, 1, 0, Reply::success, 15},
      {"past VIP 0's limit", 0, 25, 2, 0, Reply::daily_times_limit, 25},
      {"third shake at VIP 1", 1, 25, 2, 0, Reply::success, 5},
      {"too little gold", 1, 19, 2, 0, Reply::money_limit, 19},
      {"at half price", 0, 5, 0, 21, Reply::success, 0},
  };
  for (const auto& [name, vip, gold, used, day, word, goldAfter] : cases) {
    SCOPED_TRACE(name);
    StandinHost host;
    StandinClient client{host, players::fresh()};
    host.setTime(StandinHost::kStartTime + day * kDay);
    client.takeNames();
    client.edit([&, vip = vip, gold = gold, used = used](standin::Player& player) {
      player.common().set_vip_level(vip);
      player.common().set_money(gold);
      player.common().set_point(0);
      player.today().set_use_money_tree_count(used);
    });
    client.takeNames();
    const int64_t coins = client.player().common().coin();
    const Reply reply = client.ask<proto::UseMoneyTree, Reply>();
    EXPECT_EQ(reply.result(), word);
    EXPECT_EQ(client.player().common().money() + client.player().common().point(), goldAfter);
    const bool isShaken = word == Reply::success;
    EXPECT_EQ(client.player().daily().refresh().use_money_tree_count(), used + (isShaken ? 1 : 0));
    const int64_t base = AllConfig::moneytree().at(client.player().level()).base_currency_count();
    const int64_t gained = client.player().common().coin() - coins;
    if (!isShaken) {
      EXPECT_EQ(gained, 0);
      continue;
    }
    // A burst pays more than a plain shake and is remembered as the day's last.
    const bool isBurst = gained > base;
    EXPECT_TRUE(gained == base || isBurst) << gained;
    EXPECT_EQ(client.player().daily().refresh().moneytree_last_use_hit_rating(), isBurst ? used + 1 : 0);
    EXPECT_EQ(reply.client_sync().changed_information().refresh().use_money_tree_count(), used + 1)
        << "the count travels in the sync";
  }
}

// Six uses in order, each paying its row's price and winning one of its drop's amounts.
TEST(StandinQuickMoney, PaysEachUseInOrderTellsTheCountAndRefusesWithoutTakingAnything) {
  using Reply = proto::ReqUseQuickMoneyResult;
  StandinHost host;
  StandinClient client{host, players::fresh().with([](standin::Player& player) {
                         player.common().set_money(15);
                         player.common().set_point(0);
                       })};
  const auto gold = [&] { return client.player().common().money() + client.player().common().point(); };
  client.takeNames();
  EXPECT_EQ((client.ask<proto::ReqUseQuickMoney, Reply>().state()), Reply::NotEnoughMoney);
  EXPECT_EQ(gold(), 15);

  client.edit([](standin::Player& player) { player.common().set_money(100000); });
  const int uses = AllConfig::quickmoney().size();
  for (int use = 1; use <= uses; ++use) {
    SCOPED_TRACE(use);
    client.takeNames();
    const int64_t before = gold();
    EXPECT_EQ((client.ask<proto::ReqUseQuickMoney, Reply>().state()), Reply::Success);
    const auto& row = AllConfig::quickmoney().at(use);
    std::vector<int64_t> amounts;
    for (const auto& entry : AllConfig::drop().at(row.drop()).drop_data()) amounts.push_back(entry.array(2));
    EXPECT_TRUE(std::ranges::find(amounts, gold() - before + row.money_cost()) != amounts.end())
        << gold() - before;
    // The gold paid counts towards the spending event too, which tells its own figure first.
    auto progress = client.take<proto::ActivityProgressS2C>();
    while (progress.activity_size() == 1 && progress.activity(0).id() != 5016)
      progress = client.take<proto::ActivityProgressS2C>();
    ASSERT_EQ(progress.activity_size(), 1);
    EXPECT_EQ(progress.activity(0).progress(), use);
  }
  client.takeNames();
  const int64_t before = gold();
  EXPECT_EQ((client.ask<proto::ReqUseQuickMoney, Reply>().state()), Reply::TimesLimit);
  EXPECT_EQ(gold(), before);
}

}  // namespace
