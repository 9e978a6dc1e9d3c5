#include <gtest/gtest.h>

#include <map>

#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/inventory.pb.h"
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
  // `used` is the count before the shake, so the price is that of shake `used + 1`. With 2 used
  // the third shake costs 20: 25 gold leaves 5, and 19 is one short. At half price the first shake
  // costs 5 and takes the last of the gold.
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
    // The clock moves after the client is made, so the account ages by `day` days: 21 * 86400 =
    // 1814400 seconds falls inside the discount's days 20 to 23.
    host.setTime(StandinHost::kStartTime + day * kDay);
    client.takeNames();
    // The bindings are named as init captures because not every compiler lets `[&]` capture a
    // structured binding.
    client.edit([&, vip = vip, gold = gold, used = used](standin::Player& player) {
      player.common().set_vip_level(vip);
      player.common().set_money(gold);
      // Points count as gold in the check below, so they are zeroed to make the total exactly
      // `gold`.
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
    // The field keeps the number of the shake that burst, not how much it paid: a burst on the
    // second shake (`used` 1) leaves 2. A plain shake leaves 0 here.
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
  // The extra pair of parentheses keeps the comma between the template arguments from splitting
  // the macro's arguments.
  EXPECT_EQ((client.ask<proto::ReqUseQuickMoney, Reply>().state()), Reply::NotEnoughMoney);
  EXPECT_EQ(gold(), 15);

  client.edit([](standin::Player& player) { player.common().set_money(100000); });
  // The table has one row per use, keyed from 1, so its size is also the day's limit: the request
  // after the loop must be refused.
  const int uses = AllConfig::quickmoney().size();
  for (int use = 1; use <= uses; ++use) {
    SCOPED_TRACE(use);
    client.takeNames();
    const int64_t before = gold();
    EXPECT_EQ((client.ask<proto::ReqUseQuickMoney, Reply>().state()), Reply::Success);
    const auto& row = AllConfig::quickmoney().at(use);
    std::vector<int64_t> amounts;
    for (const auto& entry : AllConfig::drop().at(row.drop()).drop_data()) amounts.push_back(entry.array(2));
    // The price and the prize move the same total, so the prize is the net change plus the price.
    // If a row cost 20 and its drop paid 35, gold would rise by 15, and 15 + 20 gives back the 35
    // to look for.
    EXPECT_TRUE(std::ranges::find(amounts, gold() - before + row.money_cost()) != amounts.end())
        << gold() - before;
    // The gold paid counts towards the spending event too, which tells its own figure first.
    auto progress = client.take<proto::ActivityProgressS2C>();
    // Passes over the progress of other events until 5016 turns up. It also stops at a message
    // that does not hold exactly one activity, which the assertion below then reports before
    // anything is indexed.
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

// The prizes of the cells, as the client shows them.
std::vector<std::pair<int, int64_t>> archeryCells() {
  std::vector<std::pair<int, int64_t>> cells;
  for (const auto& row : AllConfig::bigwheel()) {
    for (const auto& entry : AllConfig::drop().at(row.first_drop()).drop_data()) {
      // Each pair is an item's id and its count, in table order. Entries past the twelfth are
      // passed over, and equal cells stay in the list as duplicates.
      if (cells.size() < 12) cells.emplace_back(entry.array(1), entry.array(2));
    }
  }
  return cells;
}

// The 100 gold suits a price above 10, so that ten shots are refused, and of at most 50, so that
// both single shots can be paid.
TEST(StandinArchery, AShotPaysItsPriceWinsACellAsItStandsAndTellsTheShotsFirst) {
  using Reply = proto::ReqUseBigWheelResult;
  StandinHost host;
  StandinClient client{host, players::fresh().with([](standin::Player& player) {
                         player.common().set_money(100);
                         player.common().set_point(0);
                       })};
  const auto gold = [&] { return client.player().common().money() + client.player().common().point(); };
  const int64_t price = AllConfig::bigwheel().at(1).quick_money_cost();
  client.takeNames();

  EXPECT_EQ((client.ask<proto::ReqUseBigWheel, Reply>("times: 10").state()), Reply::NotEnoughMoney);
  EXPECT_EQ(gold(), 100) << "ten shots cost ten prices";
  // Three is not a number of shots on offer, so it is refused as a wrong request although the gold
  // might cover it.
  EXPECT_EQ((client.ask<proto::ReqUseBigWheel, Reply>("times: 3").state()), Reply::ConfigError);
  EXPECT_EQ(gold(), 100);

  // The run's shots go out before the reply.
  client.takeNames();
  // Sent with `send` rather than `ask`, so that the reply stays among the waiting messages and its
  // place after the others can be checked.
  client.send<proto::ReqUseBigWheel>("times: 1");
  // The gold paid counts towards the spending event too, which tells its own figure.
  auto progress = client.take<proto::ActivityProgressS2C>();
  while (progress.activity_size() == 1 && progress.activity(0).id() != 5014)
    progress = client.take<proto::ActivityProgressS2C>();
  EXPECT_EQ(progress.activity(0).progress(), 1);
  const auto names = client.takeNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "ReqUseBigWheelResult");
  EXPECT_EQ(gold(), 100 - price);

  // An item prize comes whole: one stack grows by one cell's count.
  const auto stacks = [&] {
    std::map<int, int64_t> counts;
    for (const auto& item : client.player().state().item().item()) counts[item.type_id()] = item.count();
    return counts;
  };
  const auto before = stacks();
  EXPECT_EQ((client.ask<proto::ReqUseBigWheel, Reply>("times: 1").state()), Reply::Success);
  std::vector<std::pair<int, int64_t>> grown;
  for (const auto& [id, count] : stacks()) {
    const auto was = before.find(id);
    // A type that was not there before counts as 0, so a new stack of 5 is a growth of 5, just
    // like a stack that goes from 10 to 15.
    const int64_t delta = count - (was == before.end() ? 0 : was->second);
    if (delta != 0) grown.emplace_back(id, delta);
  }
  // Nothing grows when the prize is not an item, so an empty list passes too; two grown stacks
  // would mean that one shot won two cells.
  ASSERT_LE(grown.size(), 1u);
  if (!grown.empty()) {
    EXPECT_TRUE(std::ranges::count(archeryCells(), grown.front()) > 0);
  }
}

// A chest is claimed by the number of shots it needs, not by its row's id. The test relies on the
// first chest needing at most ten shots, and on no chest needing exactly one more than the first.
TEST(StandinArchery, AChestOpensOnceARunOnceItsShotsAreMade) {
  using Reply = proto::ReqBigWheelAwardResult;
  StandinHost host;
  StandinClient client{
      host, players::fresh().with([](standin::Player& player) { player.common().set_money(10000); })};
  const int64_t first = AllConfig::bigwheel_award().at(1).count();
  const auto claim = [&](int64_t shots) {
    client.takeNames();
    return client.ask<proto::ReqBigWheelAward, Reply>("var: " + std::to_string(shots)).state();
  };
  EXPECT_EQ(claim(first), Reply::NotEnoughTimes);
  EXPECT_EQ(claim(first + 1), Reply::ConfigError) << "no chest needs that many";
  client.takeNames();
  EXPECT_EQ((client.ask<proto::ReqUseBigWheel, proto::ReqUseBigWheelResult>("times: 10").state()),
            proto::ReqUseBigWheelResult::Success);
  // Read after the shots, because they may win coins themselves; the rise below is then the
  // chest's alone.
  const int64_t coins = client.player().common().coin();
  EXPECT_EQ(claim(first), Reply::Success);
  EXPECT_GT(client.player().common().coin(), coins);
  EXPECT_EQ(claim(first), Reply::HasGetAward);
}

TEST(StandinCardSwaps, AGeneralBecomesAnotherOfItsGroupInItsPlaceOrIsRefusedWithoutAnyChange) {
  using Reply = proto::ReqExchangeActivityCardResult;
  StandinHost host;
  StandinClient client{host, players::veteran()};
  const auto& event = AllConfig::activity_exchange_card().at(5015);
  // A general of group 1 that the veteran owns, and the other roots of each group.
  const proto::Card* source = nullptr;
  for (const auto& card : client.player().state().card().card()) {
    if (AllConfig::unit().at(card.config_id()).group() == 1 && card.state() == proto::Card::MINE_NONE) {
      source = &card;
      break;
    }
  }
  ASSERT_NE(source, nullptr);
  // A copy, because the edits and the exchange change the state that `source` points into, and the
  // old card's values are still needed once it is gone.
  const proto::Card old = *source;
  const auto& unit = AllConfig::unit().at(old.config_id());
  int sameGroup = 0;
  for (const auto& entry : event.card_group_high()) {
    // A unit's row id is its root * 100 + rank + 1, so root 57 at rank 3 would be row 5704. A root
    // is usable only if it has a row at the old card's rank; the last match is kept, and 0 means
    // that none was found.
    if (entry.array(0) != unit.unit_root() &&
        AllConfig::unit().find(entry.array(0) * 100 + unit.card_rank() + 1))
      sameGroup = entry.array(0);
  }
  ASSERT_NE(sameGroup, 0);
  const int otherGroup = event.card_group_low(0).array(0);
  const auto gold = [&] { return client.player().common().money() + client.player().common().point(); };
  const auto exchange = [&](int card, int root) {
    client.takeNames();
    return client
        .ask<proto::ReqExchangeActivityCard, Reply>("self_card_id: " + std::to_string(card) +
                                                    " target_card_root_id: " + std::to_string(root))
        .state();
  };
  const int64_t goldBefore = gold();
  // These four refusals run while the player still has the gold he started with, so that a wrong
  // charge would show in the comparison after them.
  EXPECT_EQ(exchange(old.id(), unit.unit_root()), Reply::CanNotExchangeSameCard);
  EXPECT_EQ(exchange(old.id(), otherGroup), Reply::CardGroupNotSame);
  EXPECT_EQ(exchange(old.id(), 99999), Reply::CardGroupError);
  EXPECT_EQ(exchange(424242, sameGroup), Reply::CardGroupError) << "a card that is not owned";
  EXPECT_EQ(gold(), goldBefore);
  client.edit([](standin::Player& player) {
    player.common().set_money(0);
    player.common().set_point(0);
  });
  EXPECT_EQ(exchange(old.id(), sameGroup), Reply::NotHaveEnoughMoney);
  // Exactly the price, with the points still zero from the edit before: a total of 0 after the
  // swap shows that the whole price was taken and no more.
  client.edit(
      [price = event.cost_money_high()](standin::Player& player) { player.common().set_money(price); });

  EXPECT_EQ(exchange(old.id(), sameGroup), Reply::Success);
  EXPECT_EQ(gold(), 0);
  const int wanted = sameGroup * 100 + unit.card_rank() + 1;
  const proto::Card* fresh = nullptr;
  for (const auto& card : client.player().state().card().card()) {
    // The loop does not stop at the new card, since every card has to be compared with the old id.
    EXPECT_NE(card.id(), old.id()) << "the old card is gone";
    if (card.config_id() == wanted && card.experience() == old.experience()) fresh = &card;
  }
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->weapon(), old.weapon()) << "it wears what the old one wore";
  for (const auto& formation : client.player().state().battle().battle()) {
    for (const auto& place : formation.cards()) EXPECT_NE(place.card(), old.id());
  }
}

}  // namespace
