#include "client/model/shop/PriceRanges.h"

#include "client/model/shop/ShopItem.h"
#include "protocol/shop.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class PriceRangesTest : public support::ModelTest {
protected:
  PriceRangesTest() {
    // Out of order on purpose: each kind keeps the order of its ids, and the first range that holds a count
    // gives its price even where a later one overlaps it. The token ranges leave the third and fourth
    // purchases out. The game's own rows make way for these.
    clearTable<cfg::CostConfig>();
    putRow<cfg::CostConfig>("id: 3002 type: 3 min_count: 3 max_count: -1 cost: 50");
    putRow<cfg::CostConfig>("id: 3001 type: 3 min_count: 1 max_count: 4 cost: 20");
    putRow<cfg::CostConfig>("id: 6002 type: 6 min_count: 5 max_count: 6 cost: 15");
    putRow<cfg::CostConfig>("id: 6001 type: 6 min_count: 1 max_count: 2 cost: 10");
    putRow<cfg::CostConfig>("id: 5001 type: 5 min_count: 1 max_count: -1 cost: 99");
    prices.initSpriteAndTokenPriceRange();
  }

  // A collection-store cell of the goods, at a list price of its own.
  static std::shared_ptr<ShopItem> goods(int configId, int64_t price) {
    auto cell = std::make_shared<ShopItem>(
        support::parse<proto::StoreItem>("id: 1 store_type: 3 show_price: " + std::to_string(price)));
    cell->setConfigId(configId);
    return cell;
  }

  PriceRanges prices;
};

TEST_F(PriceRangesTest, APurchaseCostsWhatTheFirstRangeOfItsKindThatHoldsItsNumberSays) {
  EXPECT_EQ(prices.getSpritePriceRangeCount(), 2);
  EXPECT_EQ(prices.getTokenPriceRangeCount(), 2);
  struct Case {
    ItemType kind;
    int count;
    std::optional<int64_t> price;
  } cases[] = {
      {ItemType::SPRITE, 1, 20},    {ItemType::SPRITE, 4, 20}, {ItemType::SPRITE, 5, 50},
      {ItemType::SPRITE, 1000, 50}, {ItemType::SPRITE, 0, {}}, {ItemType::TOKEN, 2, 10},
      {ItemType::TOKEN, 3, {}},     {ItemType::TOKEN, 5, 15},  {ItemType::TOKEN, 7, {}},
      {ItemType::NONE, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prices.getCurPriceByCount(c.kind, c.count), c.price)
        << "kind " << static_cast<int>(c.kind) << ", purchase " << c.count;
  }
}

TEST_F(PriceRangesTest, WithoutCostRowsThereAreNoRangesAndNoPrices) {
  clearTable<cfg::CostConfig>();
  PriceRanges none;
  none.initSpriteAndTokenPriceRange();
  EXPECT_EQ(none.getSpritePriceRangeCount(), 0);
  EXPECT_EQ(none.getTokenPriceRangeCount(), 0);
  EXPECT_EQ(none.getCurPriceByCount(ItemType::SPRITE, 1), std::nullopt);
}

// Nothing of the game fills the collection sales; the list is handed over here as the inventory would.
TEST_F(PriceRangesTest, StaminaAndTokenSalesArePricedForTheNextBatchAndOtherGoodsKeepTheirPrice) {
  struct Case {
    int boughtSprites, boughtTokens;
    int64_t spirit, token;
  } cases[] = {
      {0, 0, 20, 10}, {4, 4, 50, 15}, {0, 2, 20, 7},  // The third token lies between the ranges.
  };
  for (const Case& c : cases) {
    const std::vector sales{goods(ShopItem::Spirit, 5), goods(ShopItem::Token, 7),
                            goods(ShopItem::Ticket, 9)};
    prices.updataSpriteAndTokenPrice(&sales, c.boughtSprites, c.boughtTokens);
    EXPECT_EQ(sales[0]->getPrice(), c.spirit) << c.boughtSprites << " stamina bought";
    EXPECT_EQ(sales[1]->getPrice(), c.token) << c.boughtTokens << " tokens bought";
    EXPECT_EQ(sales[2]->getPrice(), 9);
  }
  prices.updataSpriteAndTokenPrice(nullptr, 0, 0);
}

}  // namespace
}  // namespace client
