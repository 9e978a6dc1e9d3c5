/*
 * Works out what each store shows to one player and when that changes. Stores that refresh keep
 * their drawn cells in the player's StoreCatalogues part, while the others are listed straight
 * from the configuration at each call. Purchase counts, refresh counts and the next scheduled
 * refresh live in a separate record among the player's daily data, so restock() has to change both
 * places together. catchUp() applies the schedule, and callers run it before they read the
 * catalogues.
 */
#include "standin/shop/Stock.h"

#include <algorithm>

#include "config/activity.pb.h"
#include "config/shop.pb.h"
#include "standin/activity/Activities.h"
#include "standin/core/Lists.h"
#include "standin/core/Tables.h"

namespace standin {
namespace {

using Cell = cfg::store_itemConfig;
using Catalogue = proto::StoreCatalogues::Catalogue;

constexpr int kMarket = 1;
// The activity that gives the market more free refreshes, by its first number.
constexpr int kMarketRefreshActivity = 5003;

proto::StoreItem describe(const Cell& cell) {
  proto::StoreItem item;
  item.set_id(cell.id());
  item.set_store_type(cell.store_type());
  item.set_item_drop(cell.item_drop());
  // A row with a full price shows it beside the price charged, such as 200 shown and 150 paid;
  // without one both are the same.
  item.set_show_price(cell.has_full_price() ? cell.full_price() : cell.price());
  item.set_show_currency_type(cell.currency_type());
  item.set_buy_price(cell.price());
  item.set_buy_currency_type(cell.currency_type());
  item.set_add_cost(cell.add_cost());
  item.set_buy_daily_limit(cell.buy_daily_limit());
  item.set_vip_limit_add(cell.vip_limit_add());
  item.set_vip_buy_lv(cell.vip_buy_lv());
  item.set_min_level(cell.min_level());
  return item;
}

std::vector<const Cell*> poolOf(int store) {
  std::vector<const Cell*> pool;
  for (const Cell& cell : AllConfig::store_item()) {
    if (cell.store_type() == store) pool.push_back(&cell);
  }
  return pool;
}

}  // namespace

// The first row that fits wins, and a negative vip_lv fits every VIP level.
const cfg::storeConfig* Stock::row(int store) const {
  for (const auto& row : AllConfig::store()) {
    if (row.store_type() == store && (row.vip_lv() < 0 || row.vip_lv() == _player.vipLevel())) return &row;
  }
  return nullptr;
}

bool Stock::refreshes(int store) const {
  const auto* found = row(store);
  return found && found->allow_refresh() > 0;
}

proto::StoreCatalogues Stock::all() {
  proto::StoreCatalogues catalogues;
  for (int store = kFirstStore; store <= kLastStore; ++store) *catalogues.add_store() = catalogue(store);
  return catalogues;
}

Catalogue Stock::catalogue(int store) {
  if (!refreshes(store)) {
    Catalogue whole;
    whole.set_type(store);
    for (const Cell* cell : poolOf(store)) *whole.add_items() = describe(*cell);
    return whole;
  }
  auto& shown = *_player.part<proto::StoreCatalogues>().mutable_store();
  // A player who has no drawn cells for this store yet gets them on first sight. The second search
  // is needed because restock() may have just added the entry.
  if (!findIn(shown, &Catalogue::type, store)) restock(store);
  return *findIn(shown, &Catalogue::type, store);
}

// The store must have a row, as nextRefreshAfter() reads it unchecked; the callers make sure of
// that through refreshes().
void Stock::restock(int store) {
  std::vector<const Cell*> pool = poolOf(store);
  auto& chosen = findOrAdd(*_player.part<proto::StoreCatalogues>().mutable_store(), &Catalogue::type,
                           &Catalogue::set_type, store);
  chosen.clear_items();
  // Each drawn cell leaves the pool, so none is shown twice. A pool of 20 cells shows 9 of them,
  // and a pool of 5 shows all 5.
  for (int drawn = 0; drawn < kShownCells && !pool.empty(); ++drawn) {
    const auto taken = pool.begin() + _game.dice().between(0, std::ssize(pool) - 1);
    *chosen.add_items() = describe(**taken);
    pool.erase(taken);
  }
  std::ranges::sort(*chosen.mutable_items(), {}, &proto::StoreItem::id);

  // New stock is new cells to the client, which counts them from 0.
  proto::StoreRecord& told = record(store);
  // Only the purchases are cleared. The counts of free and paid refreshes stay, or each refresh
  // would give back the one just used.
  told.clear_item();
  told.set_last_refresh_time(_game.clock().now());
  told.set_next_refresh_time(nextRefreshAfter(store, _game.clock().now()));
}

bool Stock::catchUp() {
  bool restocked = false;
  for (int store = kFirstStore; store <= kLastStore; ++store) {
    if (!refreshes(store) || row(store)->refresh_time() <= 0) continue;
    const int64_t due = record(store).next_refresh_time();
    // Zero means that no refresh is scheduled. However many intervals have passed, the store is
    // drawn once, because restock() sets the next time from now and not from the missed one.
    if (due == 0 || due > _game.clock().now()) continue;
    restock(store);
    restocked = true;
  }
  return restocked;
}

proto::StoreRecord& Stock::record(int store) {
  return findOrAdd(*_player.daily().mutable_increase_buy()->mutable_store_records(),
                   &proto::StoreRecord::store_type, &proto::StoreRecord::set_store_type, store);
}

int Stock::freeRefreshes(int store) const {
  int count = 0;
  // Unlike row(), this adds up every row that fits the player's VIP level.
  for (const auto& each : AllConfig::store()) {
    if (each.store_type() == store && (each.vip_lv() < 0 || each.vip_lv() == _player.vipLevel()) &&
        each.allow_refresh() > 0)
      count += static_cast<int>(vipPrivilege(each.vip_daily_limit(), _player.vipLevel()));
  }
  if (store != kMarket) return count;
  const auto run = _game.feature<Activities>().findRun(kMarketRefreshActivity, _player);
  if (run && !run->row->activity_drop().empty()) count += run->row->activity_drop(0);
  return count;
}

int Stock::paidRefreshes(int store) const { return refreshes(store) ? row(store)->money_refresh_count() : 0; }

int64_t Stock::refreshPrice(int store) {
  const auto* found = row(store);
  if (!found) return 0;
  // The price is that of the coming refresh: after 2 paid ones, the third use is priced.
  return costOfUse(found->momey_refresh_cost(), record(store).store_pay_refresh_count() + 1).value_or(0);
}

// Scheduled refreshes fall on whole intervals from the server's midnight.
int64_t Stock::nextRefreshAfter(int store, int64_t time) const {
  const int64_t interval = row(store)->refresh_time();
  if (interval <= 0) return 0;
  const int64_t midnight = Clock::startOf(Clock::dayOf(time));
  // The result lies strictly after the given time. With an interval of 21600 seconds, 07:00 is
  // 25200 seconds into the day, 25200 / 21600 gives 1, and the next refresh is at 2 * 21600, which
  // is 12:00; 06:00 sharp gives 12:00 too.
  return midnight + ((time - midnight) / interval + 1) * interval;
}

}  // namespace standin
