#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/player.pb.h"

namespace client {

class ShopItem;

// The kinds of goods whose price grows with the number bought in a day.
enum class ItemType { NONE = 0, SPRITE = 1, TOKEN = 2 };

// The stamina and token prices by the number of the purchase, as the cost table gives them.
class PriceRanges {
public:
  // Reads the cost table's stamina (type 3) and token (type 6) rows, each kind in the order of its ids.
  void initSpriteAndTokenPriceRange();
  int getSpritePriceRangeCount() const { return static_cast<int>(_sprite.size()); }
  int getTokenPriceRangeCount() const { return static_cast<int>(_token.size()); }
  // The price of the count-th purchase of the kind: the first of its rows whose range holds the count, a
  // maximum of -1 leaving the range open above. Nothing for another kind or a count that no row holds.
  std::optional<int64_t> getCurPriceByCount(ItemType kind, int count) const;
  // Gives the stamina and token goods among the sales the price of the player's next batch of each, counted
  // from the batches bought today. Nothing happens without sales; a good whose next batch no range holds
  // keeps the price it had.
  void updataSpriteAndTokenPrice(const std::vector<std::shared_ptr<ShopItem>>* sales, int boughtSprites,
                                 int boughtTokens) const;

private:
  std::vector<Trelvonic::Config::CostConfig> _sprite, _token;
};

}  // namespace client
