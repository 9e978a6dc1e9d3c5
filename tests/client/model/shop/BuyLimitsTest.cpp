/*
 * Checks the rules behind a shop cell: whether it can be bought or tapped, how many the player can
 * afford, and how a payment method's name is shortened. The rules are called directly on items
 * built from text, with the login supplying the VIP level.
 */
#include "client/model/shop/BuyLimits.h"

#include <fmt/format.h>

#include "client/model/recharge/MethodName.h"
#include "config/item.pb.h"
#include "config/shop.pb.h"
#include "config/vip.pb.h"
#include "protocol/shop.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class ShopScreenRules : public support::ModelTest {
protected:
  ShopScreenRules() {
    // The list is indexed by VIP level from 0, so the next level after the login's is the first
    // that adds anything.
    putRow<cfg::Vip_privilegeConfig>("id: 900 privilege: [0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2]");
    logIn("common { vip_level: 1 }");
  }

  static ShopItem cell(const std::string& fields, int bought = 0) {
    ShopItem item(support::parse<proto::StoreItem>("id: 1 store_type: 3 " + fields));
    item.setBuyTimes(bought);
    return item;
  }
};

TEST_F(ShopScreenRules, ASpentLimitExplainsTheNextVipLevelOnlyWhenThatLevelAllowsMore) {
  struct Case {
    std::string fields;
    int bought;
    bool canBuy, waitsForVip;
  };
  // At VIP 1 the privilege adds 0; at VIP 2, 1.
  const Case cases[] = {
      {"buy_daily_limit: -1 vip_limit_add: 900", 50, true, false},
      {"buy_daily_limit: 2 vip_limit_add: 900", 1, true, false},
      {"buy_daily_limit: 2 vip_limit_add: 900", 2, false, true},
      // Nothing today, something at the next level: the tap explains rather than buys.
      {"buy_daily_limit: 0 vip_limit_add: 900", 0, false, true},
      {"buy_daily_limit: 2 vip_limit_add: 0", 2, false, false},
      {"buy_daily_limit: 0 vip_limit_add: 0", 0, false, false},
  };
  for (const auto& [fields, bought, canBuy, waitsForVip] : cases) {
    const BuyLimits limits = BuyLimits::of(cell(fields, bought));
    EXPECT_EQ(limits.canBuy(), canBuy) << fields << " bought " << bought;
    EXPECT_EQ(limits.waitsForVip(), waitsForVip) << fields << " bought " << bought;
    EXPECT_EQ(limits.allowsTap(), canBuy || waitsForVip) << fields;
  }
}

TEST_F(ShopScreenRules, TheNumberChooserNeverDividesByAFreePrice) {
  // Currency type 1 is paid from the second argument and type 2 from the third: 100 / 30 gives 3,
  // and 29 / 30 gives 0. A free price or another currency gives 1.
  EXPECT_EQ(mostAffordable(cell("buy_price: 30 show_currency_type: 2"), 1000, 100), 3);
  EXPECT_EQ(mostAffordable(cell("buy_price: 300 show_currency_type: 1"), 1000, 100), 3);
  EXPECT_EQ(mostAffordable(cell("buy_price: 30 show_currency_type: 2"), 1000, 29), 0);
  EXPECT_EQ(mostAffordable(cell("buy_price: 0 show_currency_type: 2"), 1000, 100), 1);
  EXPECT_EQ(mostAffordable(cell("buy_price: 0 show_currency_type: 1"), 1000, 100), 1);
  EXPECT_EQ(mostAffordable(cell("buy_price: 30 show_currency_type: 5"), 1000, 100), 1);
}

TEST_F(ShopScreenRules, AMethodNameIsCutByWholeCharacters) {
  // Up to eight characters stay whole. The first name has three characters in nine UTF-8 bytes, so
  // counting bytes would cut it.
  const std::pair<const char*, const char*> cases[] = {
      {"点数卡", "点数卡"},
      {"手机账单小额付款", "手机账单小额付款"},
      {"手机账单小额付款服务", "手机账单小额付款 ..."},
      {"Café Crème", "Café Crè ..."},  // Two-byte characters.
      {"😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀 ..."},
      {"ab", "ab"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(shortMethodName(name), shown) << name;
}

}  // namespace
}  // namespace client
