#pragma once

#include "standin/core/Feature.h"
#include "standin/recharge/OrderDesk.h"

namespace standin {

// The goods that are sold for real money, and the orders that the platform's store confirms. What a player
// has bought is the part `proto::PurchaseHistory`.
class Recharge : public Feature {
public:
  // Gold, and VIP experience, for each whole unit of the price.
  static constexpr int64_t kGoldPerYuan = 10;

  explicit Recharge(Game& game);

  // Where the desktop's store hands its orders in.
  OrderDesk& desk() { return _desk; }
  // The desk takes orders for every player that the game holds.
  void onStart() override;
  void onCreate(Player& player) override;
  // Credits each order that waits, once, in the order taken.
  void onWorldTick() override;

  // Credits one confirmed order and tells the player. False for goods or players unknown.
  bool credit(const OrderDesk::Order& order);

private:
  void listGoods(Request& request, const proto::CommodityQueryC2S& message);

  OrderDesk _desk;
  int64_t _letGoUpTo = 0;  // Of the desk's orders.
};

}  // namespace standin
