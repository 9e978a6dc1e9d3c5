#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The goods that are sold for real money. What a player has bought is the part `proto::PurchaseHistory`.
class Recharge : public Feature {
public:
  explicit Recharge(Game& game);

private:
  void listGoods(Request& request, const proto::CommodityQueryC2S& message);
};

}  // namespace standin
