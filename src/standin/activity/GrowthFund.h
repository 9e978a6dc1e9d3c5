#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The growth fund: bought once at a VIP level that allows it, then one gold reward per plan in plan order as
// the level reaches each.
class GrowthFund : public Feature {
public:
  // The fund's price, in gold.
  static constexpr int64_t kPrice = 1000;

  explicit GrowthFund(Game& game);

private:
  void buy(Request& request, const proto::BuyVipTicketC2S&);
  void claim(Request& request, const proto::AskForVipRebate&);
};

}  // namespace standin
