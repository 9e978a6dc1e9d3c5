/*
 * Copies two kinds of rows out of the cost table and answers prices from the copies.
 * initSpriteAndTokenPriceRange has to run first: until then both lists are empty and a lookup
 * finds nothing.
 */
#include "client/model/shop/PriceRanges.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/shop/ShopItem.h"

namespace client {
namespace {

constexpr int kSpriteCost = 3;
constexpr int kTokenCost = 6;
constexpr int kOpenAbove = -1;

}  // namespace

void PriceRanges::initSpriteAndTokenPriceRange() {
  // Emptied first, so that a second call replaces the rows instead of doubling them.
  _sprite.clear();
  _token.clear();
  for (const auto& row : AllConfig::cost()) {
    if (row.type() == kSpriteCost) _sprite.push_back(row);
    if (row.type() == kTokenCost) _token.push_back(row);
  }
  // The lookup takes the first row that fits, so this order decides between ranges that overlap.
  for (auto* rows : {&_sprite, &_token}) std::ranges::sort(*rows, {}, &Trelvonic::Config::CostConfig::id);
}

std::optional<int64_t> PriceRanges::getCurPriceByCount(ItemType kind, int count) const {
  if (kind != ItemType::SPRITE && kind != ItemType::TOKEN) return std::nullopt;
  for (const auto& row : kind == ItemType::SPRITE ? _sprite : _token) {
    // Both ends belong to the range: a row from 3 to 5 holds 3 and 5, and one from 6 to -1 holds 6
    // and all above.
    if (row.min_count() <= count && (count <= row.max_count() || row.max_count() == kOpenAbove))
      return row.cost();
  }
  return std::nullopt;
}

void PriceRanges::updataSpriteAndTokenPrice(const std::vector<std::shared_ptr<ShopItem>>* sales,
                                            int boughtSprites, int boughtTokens) const {
  if (!sales) return;
  for (const auto& goods : *sales) {
    std::optional<int64_t> price;
    if (goods->getConfigId() == ShopItem::Spirit)
      price = getCurPriceByCount(ItemType::SPRITE, boughtSprites + 1);
    if (goods->getConfigId() == ShopItem::Token)
      price = getCurPriceByCount(ItemType::TOKEN, boughtTokens + 1);
    if (price) goods->setPrice(*price);
  }
}

}  // namespace client
