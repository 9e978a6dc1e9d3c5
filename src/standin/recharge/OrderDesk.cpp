#include "standin/recharge/OrderDesk.h"

namespace standin {

OrderDesk::OrderDesk(const Options& options, int64_t lastCredited, std::set<int> goods)
    : _database(options.dataFolder / "orders.sqlite", !options.isThrowaway), _goods(std::move(goods)) {
  // Ids only grow, also past orders let go, for the game remembers the last that it credited.
  _database.run(
      "CREATE TABLE IF NOT EXISTS orders (id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, "
      "goods INTEGER NOT NULL, channel BLOB NOT NULL, server BLOB NOT NULL)");
  // The table's counter of ids starts at the game's last credited order if it stands lower.
  _database.atomically([&] {
    _database.run(
        "INSERT INTO sqlite_sequence (name, seq) SELECT 'orders', 0 "
        "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'orders')");
    _database.run("UPDATE sqlite_sequence SET seq = ? WHERE name = 'orders' AND seq < ?",
                  {lastCredited, lastCredited});
  });
  // A damaged order stops the server as it starts, before any order is credited.
  _database.requireNumbers("orders", {"player", "goods"});
  _database.requireBytes("orders", {"channel", "server"});
}

void OrderDesk::addBuyer(int64_t player) {
  const std::scoped_lock lock(_mutex);
  _buyers.insert(player);
}

// An order that the game would refuse is not acknowledged as taken: the store would show the player a
// purchase that never arrives.
OrderDesk::Verdict OrderDesk::take(const Order& order) {
  const std::scoped_lock lock(_mutex);
  if (!_goods.contains(order.goodsId)) return Verdict::UnknownGoods;
  if (!_buyers.contains(order.playerId)) return Verdict::UnknownPlayer;
  _database.run("INSERT INTO orders (player, goods, channel, server) VALUES (?, ?, ?, ?)",
                {order.playerId, int64_t{order.goodsId}, order.channel, order.serverId});
  return Verdict::Taken;
}

std::vector<OrderDesk::Order> OrderDesk::waiting() {
  const std::scoped_lock lock(_mutex);
  std::vector<Order> orders;
  for (const auto& row : _database.run("SELECT id, player, goods, channel, server FROM orders ORDER BY id")) {
    orders.push_back({.id = row.number(0),
                      .playerId = row.number(1),
                      .goodsId = static_cast<int>(row.number(2)),
                      .channel = row.bytes(3),
                      .serverId = row.bytes(4)});
  }
  return orders;
}

void OrderDesk::letGo(int64_t lastId) {
  const std::scoped_lock lock(_mutex);
  _database.run("DELETE FROM orders WHERE id <= ?", {lastId});
}

}  // namespace standin
