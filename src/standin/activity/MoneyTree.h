#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Shakes of the money tree: gold for coins, a number of them a day by VIP level, and bursts that grow
// likelier with every shake since the last.
class MoneyTree : public Feature {
public:
  explicit MoneyTree(Game& game);

  // The gold of the day's shake numbered from 1, with the discount of the running event.
  int64_t priceOf(const Player& player, int shake) const;

private:
  void shake(Request& request, const proto::UseMoneyTree&);
};

}  // namespace standin
