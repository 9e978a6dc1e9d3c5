#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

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

// How many batches of the cell the purse pays for, in the currencies that a count can be chosen in. A price
// of 0 says nothing about that, and allows one, as do other currencies.
inline int mostAffordable(const ShopItem& cell, int64_t coins, int64_t gold) {
  const int64_t price = cell.getDiscountPrice();
  const bool isCounted =
      cell.getCurrencyType() == CurrencyType::Coin || cell.getCurrencyType() == CurrencyType::Money;
  if (!isCounted || price <= 0) return 1;
  const int64_t owned = cell.getCurrencyType() == CurrencyType::Coin ? coins : gold;
  return static_cast<int>(std::min<int64_t>(owned / price, std::numeric_limits<int>::max()));
}

}  // namespace client
