/*
 * Handles buying from stores and refreshing them, and keeps the client's view of both up to date.
 * Stock decides which cells are on show, while the functions here check an order, take the price
 * and hand over the goods. Both work on the same store records in the player's daily data, which
 * hold the purchase counts, the refresh counts and the opening hours. Requests are checked in full
 * before anything is spent, and the counts rise only after the payment has gone through.
 */
#include "standin/shop/Stores.h"

#include "config/shop.pb.h"
#include "protocol/shop.pb.h"
#include "standin/core/Lists.h"
#include "standin/core/Tables.h"
#include "standin/shop/Stock.h"

namespace standin {
namespace {

using Cell = cfg::store_itemConfig;
using Bought = proto::StoreRecord::Bought;
using Reply = proto::PlayerBuyFormStoreResultS2C;
using RefreshReply = proto::PlayerRefreshStoreResultS2C;

// This also bounds the loop in priceOf(), which takes one step for each piece.
constexpr int kMostAtOnce = 999;
constexpr int kVipStore = 4;
constexpr int64_t kVipStoreHours = 22;
// Purchases in a store without an entry here count towards no deed.
const std::map<int, cfg::Deed> kDeedsByStore = {{1, cfg::BUY_IN_MARKET},
                                                {2, cfg::BUY_IN_DISCOUNT_STORE},
                                                {3, cfg::BUY_IN_TREASURE_STORE},
                                                {5, cfg::BUY_IN_SOUL_STORE}};

proto::StoreRecord& recordOf(Player& player, int storeType) {
  return findOrAdd(*player.daily().mutable_increase_buy()->mutable_store_records(),
                   &proto::StoreRecord::store_type, &proto::StoreRecord::set_store_type, storeType);
}

// Looking up the record adds an empty one if the store has none yet, so even this read can change
// the player's data.
int boughtToday(Player& player, const Cell& cell) {
  const auto* bought = findIn(recordOf(player, cell.store_type()).item(), &Bought::cell_id, cell.id());
  return bought ? bought->count() : 0;
}

// Each piece is priced by its place among the day's purchases: with 2 bought before and 3 ordered,
// the costs of purchases 3, 4 and 5 are added up. A row without add_cost, or a purchase for which
// none is found, costs the plain price. The result is empty if the currency type is unknown.
std::optional<Reward> priceOf(const Cell& cell, int boughtBefore, int count) {
  int64_t total = 0;
  for (int purchase = boughtBefore + 1; purchase <= boughtBefore + count; ++purchase) {
    total += cell.add_cost() > 0 ? costOfUse(cell.add_cost(), purchase).value_or(cell.price()) : cell.price();
  }
  return Reward::ofCurrency(cell.currency_type(), total);
}

bool isOpen(Player& player, const Cell& cell, int64_t now) {
  if (cell.store_type() != kVipStore) return true;
  const proto::StoreRecord& window = recordOf(player, kVipStore);
  // The opening second counts as open and the closing second as shut.
  return window.store_open_time() <= now && now < window.store_close_time();
}

Reply::Error sell(Player& player, const Cell& cell, int count, int64_t now) {
  if (count < 1 || count > kMostAtOnce) return Reply::SYSTEM_ERROR;
  if (!isOpen(player, cell, now)) return Reply::STORE_CLOSED;
  if (player.level() < cell.min_level()) return Reply::NOT_FOUND_ITEM;
  if (player.vipLevel() < cell.vip_buy_lv()) return Reply::NEED_VIP_LEVEL;
  const int before = boughtToday(player, cell);
  const int limit = cell.buy_daily_limit() + vipPrivilege(cell.vip_limit_add(), player.vipLevel());
  // A negative daily limit means no limit, so it is tested before the VIP extra is counted in.
  // With a limit of 5 and 2 more for VIP, a player who has bought 6 may buy 1 more but not 2.
  if (cell.buy_daily_limit() >= 0 && before + count > limit) return Reply::NOT_MORE_COUNT;

  const auto price = priceOf(cell, before, count);
  if (!price) return Reply::SYSTEM_ERROR;
  // This is the last step that can refuse. Nothing has been granted or counted before it, so a
  // refusal leaves nothing to undo.
  if (!player.treasury().spend(*price)) {
    return price->kind == Reward::Kind::Gold ? Reply::NEED_MORE_MONEY : Reply::NotHaveEnoughCurrency;
  }
  // The drop is worked out once and multiplied by the count, not worked out anew for each piece.
  player.treasury().grant(times(rewardsOfDrop(cell.item_drop(), player.level()), count));
  findOrAdd(*recordOf(player, cell.store_type()).mutable_item(), &Bought::cell_id, &Bought::set_cell_id,
            cell.id())
      .set_count(before + count);
  if (kDeedsByStore.contains(cell.store_type()))
    player.deeds().add(kDeedsByStore.at(cell.store_type()), count);
  return Reply::NO_ERROR_CODE;
}

// Uses up one free or one paid refresh and then draws the store anew. The two kinds have separate
// counts and limits, and the player picks the kind, so a paid refresh is possible while free ones
// are left.
RefreshReply::Error refreshFor(Player& player, Stock& stock, int store, bool paysGold) {
  if (!stock.refreshes(store)) return RefreshReply::STORE_CLOSED;
  proto::StoreRecord& record = stock.record(store);
  if (!paysGold) {
    if (record.store_free_refresh_count() >= stock.freeRefreshes(store))
      return RefreshReply::REFRESH_COUNT_MAX;
    record.set_store_free_refresh_count(record.store_free_refresh_count() + 1);
  } else {
    const int limit = stock.paidRefreshes(store);
    if (limit >= 0 && record.store_pay_refresh_count() >= limit) return RefreshReply::MONET_FRESH_MAX;
    // The price depends on the number of paid refreshes so far, so the count goes up only after
    // the payment.
    if (!player.treasury().spend(Reward::gold(stock.refreshPrice(store))))
      return RefreshReply::NEED_MORE_MONEY;
    record.set_store_pay_refresh_count(record.store_pay_refresh_count() + 1);
  }
  stock.restock(store);
  return RefreshReply::NO_ERROR_CODE;
}

}  // namespace

Stores::Stores(Game& game) : Feature(game) {
  handle(&Stores::buy);
  handle(&Stores::refresh);
}

// The catalogues come first: the client counts purchases on the cells that it holds, and a catalogue counts
// its cells from 0.
void Stores::greet(Player& player) {
  Stock stock(game, player);
  stock.catchUp();
  proto::PlayerStoreInfoS2C info;
  *info.mutable_store() = stock.all();
  player.send(info);

  // This must be read after stock.all(), which may draw a store for the first time and thereby
  // clear its purchases and set its next refresh.
  proto::PlayerDailyChangedInformation purchases;
  *purchases.mutable_increase_buy() = player.daily().increase_buy();
  player.send(purchases);
}

// The counts stay listed: the client resets only those that it is told.
void Stores::onNewDay(Player& player) {
  // The time of the next scheduled refresh is left alone, so the schedule runs on across midnight.
  for (auto& store : *player.daily().mutable_increase_buy()->mutable_store_records()) {
    store.set_store_free_refresh_count(0);
    store.set_store_pay_refresh_count(0);
    for (Bought& bought : *store.mutable_item()) bought.set_count(0);
  }
  // The VIP store opens anew each day at midnight, and shuts for the last hours of the day.
  auto& vipStore = recordOf(player, kVipStore);
  vipStore.set_store_open_time(Clock::startOf(game.clock().today()));
  // 22 * 3600 is 79200 seconds after midnight, so the store shuts at 22:00.
  vipStore.set_store_close_time(Clock::startOf(game.clock().today()) + kVipStoreHours * 3600);
}

// A scheduled refresh is told as a catalogue; its records follow as the day's changes.
void Stores::onTick(Player& player) {
  Stock stock(game, player);
  if (!stock.catchUp()) return;
  proto::PlayerStoreInfoS2C info;
  *info.mutable_store() = stock.all();
  player.send(info);
}

// Only the cells on show are for sale.
void Stores::buy(Request& request, const proto::PlayerBuyFormStoreC2S& order) {
  const Cell* cell = AllConfig::store_item().find(order.store_item());
  // The store named in the order must be the cell's own, since the search below covers only the
  // store that was named.
  bool isOnSale = cell && cell->store_type() == order.type();
  if (isOnSale) {
    // The catalogue is a copy, kept in a local so that the pointer found in it stays valid for the
    // comparison.
    const auto shown = Stock(game, request.player).catalogue(order.type());
    isOnSale = findIn(shown.items(), &proto::StoreItem::id, order.store_item()) != nullptr;
  }
  request.replyWith<Reply>(isOnSale ? sell(request.player, *cell, order.count(), game.clock().now())
                                    : Reply::NOT_FOUND_ITEM);
}

void Stores::refresh(Request& request, const proto::PlayerRefreshStoreC2S& order) {
  Stock stock(game, request.player);
  // Any value of use_money other than 1 asks for a free refresh.
  const RefreshReply::Error word = refreshFor(request.player, stock, order.type(), order.use_money() == 1);
  RefreshReply reply;
  reply.set_error(word);
  if (word == RefreshReply::NO_ERROR_CODE)
    *reply.mutable_store()->add_store() = stock.catalogue(order.type());
  request.reply(reply);
}

}  // namespace standin
