#include "client/model/shop/PriceRanges.h"

#include "support/model/ModelTest.h"

namespace client {
namespace {

class PriceRangesTest : public support::ModelTest {
protected:
  PriceRangesTest() {
    // Out of order on purpose: each kind keeps the order of its ids, and the first range that holds a count
    // gives its price even where a later one overlaps it.
    putRow<cfg::CostConfig>("id: 3002 type: 3 min_count: 3 max_count: -1 cost: 50");
    putRow<cfg::CostConfig>("id: 3001 type: 3 min_count: 1 max_count: 4 cost: 20");
    putRow<cfg::CostConfig>("id: 6001 type: 6 min_count: 1 max_count: 2 cost: 10");
    putRow<cfg::CostConfig>("id: 5001 type: 5 min_count: 1 max_count: -1 cost: 99");
    prices.initSpriteAndTokenPriceRange();
  }

  PriceRanges prices;
};

TEST_F(PriceRangesTest, APurchaseCostsWhatTheFirstRangeOfItsKindThatHoldsItsNumberSays) {
  EXPECT_EQ(prices.getSpritePriceRangeCount(), 2);
  EXPECT_EQ(prices.getTokenPriceRangeCount(), 1);
  struct Case {
    ItemType kind;
    int count;
    std::optional<int64_t> price;
  } cases[] = {
      {ItemType::SPRITE, 1, 20},    {ItemType::SPRITE, 4, 20}, {ItemType::SPRITE, 5, 50},
      {ItemType::SPRITE, 1000, 50}, {ItemType::SPRITE, 0, {}}, {ItemType::TOKEN, 2, 10},
      {ItemType::TOKEN, 3, {}},     {ItemType::NONE, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prices.getCurPriceByCount(c.kind, c.count), c.price)
        << "kind " << static_cast<int>(c.kind) << ", purchase " << c.count;
  }
}

}  // namespace
}  // namespace client
