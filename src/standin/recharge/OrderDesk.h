#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace standin {

// The purchases that the desktop's store has taken, on their way from the web site's threads to the game's.
// Safe on any thread.
class OrderDesk {
public:
  struct Order {
    int64_t playerId = 0;
    int goodsId = 0;
    std::string channel;
    std::string serverId;
  };

  void take(Order order) {
    const std::scoped_lock lock(_mutex);
    _orders.push_back(std::move(order));
  }
  std::vector<Order> collect() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_orders, {});
  }

private:
  std::mutex _mutex;
  std::vector<Order> _orders;
};

}  // namespace standin
