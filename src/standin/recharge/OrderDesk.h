#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "standin/core/Options.h"
#include "standin/storage/Database.h"

namespace standin {

// The purchases that the desktop's store has taken, on their way from the web site's threads to the game's.
// An order is on the disk before it is acknowledged, and stays there until the game has stored its credit.
// Safe on any thread.
class OrderDesk {
public:
  struct Order {
    int64_t id = 0;  // Given by the desk, in the order taken; never given twice.
    int64_t playerId = 0;
    int goodsId = 0;
    std::string channel;
    std::string serverId;
  };

  // Whether an order was taken, or why not: only an order that the game can credit is taken.
  enum class Verdict { Taken, UnknownGoods, UnknownPlayer };

  // New orders are numbered after `lastCredited`, the game's record of the last it credited, even where the
  // desk's file is new or older than the game's: an order numbered below it would pass for credited already.
  // Orders are taken for these goods alone.
  OrderDesk(const Options& options, int64_t lastCredited, std::set<int> goods);

  // From the game's thread, for each player that the game holds, as it comes.
  void addBuyer(int64_t player);
  // Throws when the order cannot be stored.
  Verdict take(const Order& order);
  // Those taken and not yet let go, oldest first.
  std::vector<Order> waiting();
  // Once the credits of those up to this id are stored.
  void letGo(int64_t lastId);

private:
  std::mutex _mutex;
  Database _database;
  const std::set<int> _goods;
  std::set<int64_t> _buyers;
};

}  // namespace standin
