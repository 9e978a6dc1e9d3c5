#pragma once

#include <algorithm>

#include "client/model/shop/ShopItem.h"

namespace client {

// What today's limit of a cell allows, at the player's VIP level and at the next.
struct BuyLimits {
  int limit;  // Negative without a limit.
  int next;
  int left;

  static BuyLimits of(const ShopItem& cell) {
    const int limit = cell.getBuyLimit();
    return {limit, cell.getBuyLimit(/*atNextVipLevel=*/true), std::max(0, limit - cell.getBuyTimes())};
  }

  bool canBuy() const { return limit < 0 || left > 0; }
  // Spent for today, while the next VIP level allows more: a tap explains that rather than buying. A limit
  // of 0 now counts too, or the tap would buy what the server refuses.
  bool waitsForVip() const { return !canBuy() && limit < next; }
  bool allowsTap() const { return canBuy() || waitsForVip(); }
};

}  // namespace client
