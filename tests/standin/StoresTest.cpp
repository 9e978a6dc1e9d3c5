#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Date.h"
#include "config/shop.pb.h"

#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/sync.pb.h"
#include "standin/centre/WebSite.h"
#include "standin/core/Clock.h"
#include "standin/player/Player.h"
#include "standin/shop/Stock.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using standin::Player;
using Refresh = proto::PlayerRefreshStoreResultS2C;
using Buy = proto::PlayerBuyFormStoreResultS2C;

constexpr int kMarket = 1;
constexpr int kMarketCells = standin::Stock::kShownCells;
// In seconds, as the clock counts: 7200.
constexpr int64_t kMarketInterval = 2 * 3600;

// The fixture is an owner because it is passed as `this` along with the HTTP callbacks. The log
// watch is declared before the host, so it exists before the server starts and is destroyed after
// it.
struct StandinStores : testing::Test, base::Owner {
  LogWatch log;
  StandinHost host;

  // The answer's status.
  int placeOrder(int64_t player, int goods) {
    const nlohmann::json form = {{"goods", goods}, {"player", player}, {"channel", "desktop"}};
    shell::HttpResponse answer;
    // The callback writes into a local of this method, so the response has to be delivered before
    // the return. That is why deliver() follows at once and the status is read after it.
    host.http.send(
        {.url = std::string("http://127.0.0.1:8080") + standin::WebSite::kOrderPath, .json = form.dump()},
        {this, [&](const shell::HttpResponse& response) { answer = response; }});
    host.http.deliver();
    return answer.status;
  }
  // The files are left as they were while the server ran, as a crash would leave them.
  void crash() {
    namespace fs = std::filesystem;
    // The order matters: the folder is copied while the server still runs, and whatever stop() may
    // write afterwards is thrown away with the folder. Copying after the stop would test an
    // orderly shutdown instead. The copy lives in a local, so it has to be put back before this
    // method ends.
    const TempFolder disk;
    fs::copy(host.dataFolder(), disk.path(), fs::copy_options::recursive);
    host.stop();
    fs::remove_all(host.dataFolder());
    fs::copy(disk.path(), host.dataFolder(), fs::copy_options::recursive);
    host.start();
  }

  // The result of the search is dereferenced unchecked, so the stores passed in must hold a market
  // record. The reference points into the argument and lives no longer than it.
  static const proto::StoreRecord& marketRecord(const proto::IncreaseBuy& stores) {
    return *std::ranges::find(stores.store_records(), kMarket, &proto::StoreRecord::store_type);
  }
  // Gives the cell ids in the order shown. A store that is missing from the catalogues gives an
  // empty list, so a caller that expects cells has to check the size or use at().
  static std::vector<int> cellsOf(const proto::StoreCatalogues& catalogues, int store) {
    std::vector<int> ids;
    for (const auto& each : catalogues.store()) {
      if (each.type() == store) {
        for (const auto& cell : each.items()) ids.push_back(cell.id());
      }
    }
    return ids;
  }
  // The amount is captured by value, so the edit can be run long after this call has returned.
  static players::Edit withGold(int64_t gold) {
    return [gold](Player& player) { player.common().set_money(gold); };
  }
};

// The client zeroes the bought counts of every catalogue, so the records must come after them.
TEST_F(StandinStores, EveryStoreIsListedBeforeTheDaysRecords) {
  const auto account = host.createAccount(players::fresh());
  std::vector<int> market;
  {
    StandinClient client(host);
    client.logIn(account);
    const auto info = client.take<proto::PlayerStoreInfoS2C>();
    ASSERT_EQ(info.store().store_size(), 8);
    // The stores come in the order of their types: type 1 at index 0, up to type 8 at index 7.
    for (int store = 1; store <= 8; ++store) EXPECT_EQ(info.store().store(store - 1).type(), store);
    market = cellsOf(info.store(), kMarket);
    EXPECT_EQ(market.size(), kMarketCells);
  }
  StandinClient again(host);
  again.logIn(account);
  const auto names = again.takeNames();
  const auto catalogue = std::ranges::find(names, "PlayerStoreInfoS2C");
  ASSERT_NE(catalogue, names.end());
  // The search starts at the catalogue and not at the first name, which is what proves the order.
  // A daily record sent before the catalogue would not satisfy it.
  EXPECT_NE(std::find(catalogue, names.end(), "PlayerDailyChangedInformation"), names.end());
  // Names tell nothing of the content, so another login brings a catalogue whose cells can be
  // compared with those of the first client.
  again.logIn(account);
  EXPECT_EQ(cellsOf(again.take<proto::PlayerStoreInfoS2C>().store(), kMarket), market)
      << "the stock lasts until it is refreshed";
}

TEST_F(StandinStores, RefreshesAreFreeThenPaidWithinTheirLimits) {
  // VIP 0: two free market refreshes a day, then 10 gold, 20 gold and on.
  StandinClient client(host, players::fresh().with(withGold(25)));
  const auto refresh = [&](int useMoney) {
    return client.ask<proto::PlayerRefreshStoreC2S, Refresh>(fmt::format("use_money: {} type: 1", useMoney));
  };
  struct Case {
    int useMoney;
    Refresh::Error word;
    int64_t goldAfter;
  };
  // The rows share one player and must stay in this order. The two free refreshes leave 25 gold,
  // the third free one is refused, the first paid one takes 10 and leaves 15, and the next would
  // cost 20, more than is left.
  const Case cases[] = {{0, Refresh::NO_ERROR_CODE, 25},
                        {0, Refresh::NO_ERROR_CODE, 25},
                        {0, Refresh::REFRESH_COUNT_MAX, 25},
                        {1, Refresh::NO_ERROR_CODE, 15},
                        {1, Refresh::NEED_MORE_MONEY, 15}};
  for (const auto& [useMoney, word, goldAfter] : cases) {
    const auto reply = refresh(useMoney);
    EXPECT_EQ(reply.error(), word);
    EXPECT_EQ(client.player().common().money(), goldAfter);
    if (word == Refresh::NO_ERROR_CODE) {
      EXPECT_EQ(cellsOf(reply.store(), kMarket).size(), kMarketCells);
      // A refresh answers with the refreshed store alone, unlike the login, which lists all eight.
      EXPECT_EQ(reply.store().store_size(), 1);
    } else {
      EXPECT_FALSE(reply.has_store());
    }
  }
  const auto& record = marketRecord(client.player().daily().increase_buy());
  // Refused attempts are not counted: five were asked for, and the record holds two free and one
  // paid.
  EXPECT_EQ(record.store_free_refresh_count(), 2);
  EXPECT_EQ(record.store_pay_refresh_count(), 1);
  const auto closed = client.ask<proto::PlayerRefreshStoreC2S, Refresh>("use_money: 0 type: 3");
  EXPECT_EQ(closed.error(), Refresh::STORE_CLOSED);
}

TEST_F(StandinStores, OnlyCellsOnShowAreSoldAndANewStockStartsUnbought) {
  StandinClient client(host);
  client.logIn(
      host.createAccount(players::fresh().with([](Player& player) { player.common().set_coin(100000); })));
  const auto market = cellsOf(client.take<proto::PlayerStoreInfoS2C>().store(), kMarket);
  // Looks upwards for the first id that is not on show: with 1001 and 1002 in the market it would
  // stop at 1003. Each candidate is compared with the whole list, so the order of the cells does
  // not matter.
  int hidden = 1001;
  while (std::ranges::count(market, hidden)) ++hidden;
  const auto buy = [&](int cell) {
    return client.ask<proto::PlayerBuyFormStoreC2S, Buy>(
        fmt::format("type: 1 store_item: {} count: 1", cell));
  };
  EXPECT_EQ(buy(hidden).error(), Buy::NOT_FOUND_ITEM);
  // Zero stands for none found, and the assertion below then ends the test before anything is
  // bought. If several cells sell for coins, the last one is taken; the player was given coins to
  // pay for it.
  int coinCell = 0;
  for (const int cell : market) {
    if (schema::AllConfig::store_item().at(cell).currency_type() == 1) coinCell = cell;
  }
  ASSERT_NE(coinCell, 0);
  const auto bought = buy(coinCell);
  ASSERT_EQ(bought.error(), Buy::NO_ERROR_CODE);
  EXPECT_EQ(marketRecord(bought.client().changed_information().increase_buy()).item(0).count(), 1);

  const auto refreshed = client.ask<proto::PlayerRefreshStoreC2S, Refresh>("use_money: 0 type: 1");
  // The refresh empties the list of bought cells in the market's record, so the purchase made
  // above no longer counts against the new stock.
  EXPECT_EQ(marketRecord(refreshed.client().changed_information().increase_buy()).item_size(), 0);
}

TEST_F(StandinStores, TheMarketRestocksOnItsSchedule) {
  StandinClient client(host, players::fresh());
  const int64_t next = marketRecord(client.player().daily().increase_buy()).next_refresh_time();
  // Restocks fall on multiples of two hours in shifted time, such as 14400, and not two hours
  // after the player logged in.
  EXPECT_EQ((next + standin::Clock::kZoneShift) % kMarketInterval, 0);
  // One second past the restock, so that it is due whether the server compares with "at" or
  // "after".
  host.skip(next - host.now() + 1);
  // The client sent no request here: the restock pushes the catalogue by itself, and with all
  // eight stores.
  EXPECT_EQ(client.take<proto::PlayerStoreInfoS2C>().store().store_size(), 8);
  // The following time is counted from the schedule and not from the moment of the restock, which
  // came a second late; otherwise the times would drift off the two-hour grid.
  EXPECT_EQ(marketRecord(client.player().daily().increase_buy()).next_refresh_time(), next + kMarketInterval);
}

TEST_F(StandinStores, AnOrderFromTheDesktopStoreIsCreditedAsTheGameServerWould) {
  // Starting from no gold lets the checks below compare balances with plain totals.
  StandinClient client(host, players::fresh().with(withGold(0)));
  const auto order = [&](int goods) {
    EXPECT_EQ(placeOrder(client.account().playerId, goods), 200);
    // The desk's 200 means that the order was accepted. The credit happens in the tick, and
    // without it there would be no result for the client to take.
    host.tick(1);
    return client.take<proto::PlatformOrderResultS2C>();
  };
  // 60 gold, doubled the first time, then 6 gold more; the card adds 30 days.
  auto first = order(2);
  EXPECT_EQ(first.money() + first.point() + first.firstpoint(), 120);
  EXPECT_EQ(first.client().common().money(), 120);
  EXPECT_EQ(first.data().data(0).count(), 1);
  auto second = order(2);
  EXPECT_EQ(second.firstpoint(), 0);
  EXPECT_EQ(second.point(), 6);
  // 120 from the first order, then 60 and the 6 extra.
  EXPECT_EQ(client.player().common().money(), 186);
  const auto card = order(1);
  EXPECT_EQ(card.vip(), 30);
  // A lower bound, so a card that ends later than thirty days from now passes as well.
  EXPECT_GE(client.player().state().vip_state().end_time(), host.now() + 30 * base::kDay);
  EXPECT_GT(client.player().common().vip_exp(), 0);
}

// Acknowledged is stored: a crash before the credit loses nothing, and one after it credits nothing twice.
TEST_F(StandinStores, AnAcknowledgedOrderIsCreditedOnceThroughCrashes) {
  const auto account = host.createAccount(players::fresh().with(withGold(0)));
  // Read from the host and not through a client, since no client is connected and the server is
  // restarted in between.
  const auto gold = [&] { return host.player(account.playerId).common().money(); };
  ASSERT_EQ(placeOrder(account.playerId, 2), 200);
  // No tick has run yet, so the gold below can come only from the order that was on disk when the
  // server went down.
  crash();
  host.tick(1);
  EXPECT_EQ(gold(), 120);
  crash();
  host.tick(1);
  // A second tick gives an order that was wrongly kept another chance to be credited; the balance
  // must stay at 120.
  host.tick(1);
  EXPECT_EQ(gold(), 120);
  ASSERT_EQ(placeOrder(account.playerId, 2), 200);
  host.tick(1);
  // 120 + 60 + 6: the purchase count came through the crashes too, or the order would have been
  // doubled again and given 240.
  EXPECT_EQ(gold(), 186);
}

// The desk says "success" only for an order that the game will credit, and otherwise what was wrong with it.
// Numbers that do not fit their field would otherwise be taken as others: 2^32 + 2 as the goods 2.
TEST_F(StandinStores, AnOrderThatCannotBeCreditedIsRefusedWithItsReason) {
  StandinClient client(host, players::fresh().with(withGold(0)));
  const int64_t player = client.account().playerId;
  struct Case {
    nlohmann::json form;
    int status;
    const char* word;
  };
  // Status 400 is for a field that is missing, is not an integer or does not fit its type; 2.0 is
  // refused although it equals 2. Status 422 is for numbers that fit but name nothing, which is
  // why the largest 32-bit goods and the largest signed 64-bit player belong there. The largest
  // unsigned 64-bit player would turn into -1 if it were cast to a signed one.
  const Case cases[] = {
      {{{"goods", 4294967298}, {"player", player}}, 400, "invalid_order"},
      {{{"goods", 2}, {"player", 1e22}}, 400, "invalid_order"},
      {{{"goods", 2}, {"player", 18446744073709551615u}}, 400, "invalid_order"},
      {{{"goods", 2.0}, {"player", player}}, 400, "invalid_order"},
      {{{"player", player}}, 400, "invalid_order"},
      {{{"goods", 0}, {"player", player}}, 422, "unknown_goods"},
      {{{"goods", 99}, {"player", player}}, 422, "unknown_goods"},
      {{{"goods", -3}, {"player", player}}, 422, "unknown_goods"},
      {{{"goods", 2147483647}, {"player", player}}, 422, "unknown_goods"},
      {{{"goods", 2}, {"player", 0}}, 422, "unknown_player"},
      {{{"goods", 2}, {"player", -1}}, 422, "unknown_player"},
      {{{"goods", 2}, {"player", 9223372036854775807}}, 422, "unknown_player"},
      {{{"goods", 2}, {"player", player + 1000}}, 422, "unknown_player"},
  };
  for (const auto& [form, status, word] : cases) {
    shell::HttpResponse answer;
    // Sent by hand because placeOrder takes an int for the goods and could not carry the
    // oversized, fractional or missing fields.
    host.http.send(
        {.url = std::string("http://127.0.0.1:8080") + standin::WebSite::kOrderPath, .json = form.dump()},
        {this, [&](const shell::HttpResponse& response) { answer = response; }});
    host.http.deliver();
    EXPECT_EQ(answer.status, status) << form.dump();
    EXPECT_EQ(nlohmann::json::parse(answer.body, nullptr, false).value("status", ""), word) << form.dump();
  }
  // Credits come with a tick, so one has to pass before an unchanged balance proves that none of
  // the refused orders was kept.
  host.tick(1);
  EXPECT_EQ(client.player().common().money(), 0);

  EXPECT_EQ(placeOrder(player, 2), 200) << "a player made after the server started buys too";
  host.tick(1);
  EXPECT_GT(client.player().common().money() + client.player().common().point(), 0);
}

}  // namespace

// The stores of the soul, the arena, the guild and the tower take their own currencies, and the tower's,
// which never refreshes, sells several batches at once.
TEST_F(StandinStores, TheCurrencyStoresTakeTheirOwnPointsWithinTheirLimits) {
  using Kind = standin::Reward::Kind;
  constexpr int kPoints = 1000;
  StandinClient client(host);
  client.logIn(host.createAccount(players::fresh().with([](Player& player) {
    for (const Kind kind : {Kind::Soul, Kind::RankPoint, Kind::GuildPoint, Kind::TowerPoint})
      player.treasury().grant(standin::Reward::of(kind, kPoints));
  })));
  const auto stock = client.take<proto::PlayerStoreInfoS2C>().store();
  EXPECT_EQ(cellsOf(stock, 5).size(), standin::Stock::kShownCells)
      << "the soul store refreshes, and shows a few";
  EXPECT_EQ(cellsOf(stock, 8).size(), 9) << "the tower store shows everything";

  struct Case {
    int store;
    int count;
    // A pointer to the getter of the balance that the store charges, so one loop can check four
    // currencies.
    int64_t (proto::SyncCommon::*paidIn)() const;
    Buy::Error word;
  };
  // The order counts: the second row buys the cell of the first again and meets its limit. With
  // just the 1000 points granted, three batches succeed and fifty more fail at any price from 19
  // to 333: at 19, 57 are spent, 943 are left and 950 are asked for.
  const Case cases[] = {
      {5, 1, &proto::SyncCommon::jianghun, Buy::NO_ERROR_CODE},
      {5, 1, &proto::SyncCommon::jianghun, Buy::NOT_MORE_COUNT},
      {6, 1, &proto::SyncCommon::rank_point, Buy::NO_ERROR_CODE},
      {7, 1, &proto::SyncCommon::guild_point, Buy::NO_ERROR_CODE},
      {8, 3, &proto::SyncCommon::bable_point, Buy::NO_ERROR_CODE},
      {8, 50, &proto::SyncCommon::bable_point, Buy::NotHaveEnoughCurrency},
  };
  for (const auto& [store, count, paidIn, word] : cases) {
    // The first cell of the store is bought in each row, which is how a repeated store meets the
    // same limit.
    const int cell = cellsOf(stock, store).front();
    const auto& row = schema::AllConfig::store_item().at(cell);
    const int64_t before = (client.player().common().*paidIn)();
    const auto reply = client.ask<proto::PlayerBuyFormStoreC2S, Buy>(
        fmt::format("type: {} store_item: {} count: {}", store, cell, count));
    EXPECT_EQ(reply.error(), word) << "store " << store << ", " << count << " batches";
    // A refused purchase must leave the balance untouched, so its expected payment is zero.
    const int64_t paid = word == Buy::NO_ERROR_CODE ? row.price() * count : 0;
    EXPECT_EQ((client.player().common().*paidIn)(), before - paid) << "store " << store;
    if (word != Buy::NO_ERROR_CODE) continue;
    const auto& records = reply.client().changed_information().increase_buy().store_records();
    const auto record = std::ranges::find(records, store, &proto::StoreRecord::store_type);
    ASSERT_NE(record, records.end()) << "the purchase's sync tells what was bought today";
    EXPECT_EQ(record->item(0).count(), count);
  }
}

// The VIP store sells from midnight to midnight; an order that arrives once it has shut is refused.
TEST_F(StandinStores, TheVipStoreSellsOnlyWhileItIsOpen) {
  StandinClient client(host);
  client.logIn(host.createAccount(players::fresh().with(withGold(10000))));
  const auto stock = client.take<proto::PlayerStoreInfoS2C>().store();
  const auto& records = client.player().daily().increase_buy().store_records();
  // The iterator points into the player's records, so it is used up before the edit below changes
  // them.
  const auto vip = std::ranges::find(records, 4, &proto::StoreRecord::store_type);
  ASSERT_NE(vip, records.end());
  EXPECT_LE(vip->store_open_time(), host.now());
  EXPECT_GT(vip->store_close_time(), host.now());

  const auto cells = cellsOf(stock, 4);
  const auto buy = [&](int cell) {
    return client.ask<proto::PlayerBuyFormStoreC2S, Buy>(
        fmt::format("type: 4 store_item: {} count: 1", cell));
  };
  EXPECT_EQ(buy(cells.at(0)).error(), Buy::NO_ERROR_CODE);
  // Moves the closing time into the past while the client still holds the cells it was shown, as
  // when an order arrives late.
  client.edit([](Player& player) {
    auto& records = *player.daily().mutable_increase_buy()->mutable_store_records();
    std::ranges::find(records, 4, &proto::StoreRecord::store_type)->set_store_close_time(0);
  });
  // A different cell from the one just bought, so that cell's purchase limit cannot be the reason
  // for the refusal.
  EXPECT_EQ(buy(cells.at(1)).error(), Buy::STORE_CLOSED);
}
