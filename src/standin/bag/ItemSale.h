#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Buys the bag's items back for coins, at the price of their row.
class ItemSale : public Feature {
public:
  explicit ItemSale(Game& game);

private:
  void sell(Request& request, const proto::SellItemToSystem& message);
};

}  // namespace standin
