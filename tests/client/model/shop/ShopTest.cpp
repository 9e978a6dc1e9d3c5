/*
 * Drives the store model with server messages written as protobuf text and checks the cells,
 * prices, limits, refresh allowances, new-stock dot and refusal texts it then reports. The fixture
 * empties the store and activity tables, adds small drop, price and privilege rows and logs in a
 * player of VIP 3. Tests lay out a catalogue with stock(), set used counts with record() and read
 * the model back. Where cells are counted, stock() comes first, because a new catalogue brings new
 * cells whose counts start at zero.
 */
#include "client/model/shop/Shop.h"

#include <fmt/format.h>

#include "client/model/shop/ShopItem.h"
#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "config/player.pb.h"
#include "config/shop.pb.h"
#include "config/vip.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using enum ShopCurViewType;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopModel : public support::ModelTest {
protected:
  // The privilege list is indexed by VIP level: level 3 gives 2, level 4 gives 3, and the last
  // index, 12, gives 11. Cost type 900 prices the first purchase at 20 and the second to fifth at
  // 50; a sixth falls in no range.
  ShopModel() {
    clearTable<cfg::storeConfig>();
    clearTable<cfg::ActivityConfig>();
    putRow<cfg::DropConfig>("id: 1 drop_data { array: [6, 21101001, 5] }");
    putRow<cfg::DropConfig>("id: 2 drop_data { array: [5, 0, 100] }");
    putRow<cfg::CostConfig>("id: 900001 type: 900 min_count: 1 max_count: 1 cost: 20");
    putRow<cfg::CostConfig>("id: 900002 type: 900 min_count: 2 max_count: 5 cost: 50");
    putRow<cfg::Vip_privilegeConfig>("id: 900 privilege: [0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]");
    logIn("common { vip_level: 3 }");
    // Runs for refused purchases as well as successful ones. The gold noted here shows whether the
    // sync inside the reply had been applied by the time listeners were told.
    shop.bought().connect(this, [this](const proto::PlayerBuyFormStoreResultS2C&) {
      goldAtRefresh.push_back(player().getMoney());
    });
  }

  // Delivers a catalogue holding a single store. Doubled braces are literal ones to fmt, and an
  // empty cells string gives a store without goods.
  void stock(ShopCurViewType type, const std::string& cells) {
    receive<proto::PlayerStoreInfoS2C>(fmt::format("store {{ store {{ type: {} {} }} }}", int(type), cells));
  }
  // Reports what has been used in one store. Refresh counts given here are totals that replace the
  // earlier ones: 2 free refreshes used, then a record of 1, leaves 1 used.
  void record(ShopCurViewType type, const std::string& fields) {
    receive<proto::PlayerDailyChangedInformation>(
        fmt::format("increase_buy {{ store_records {{ store_type: {} {} }} }}", int(type), fields));
  }

  Shop& shop = Shop::Instance();
  std::vector<int64_t> goldAtRefresh;
};

// The market's spinner stays half a second after a refresh that succeeded and goes at once after a refusal;
// the other stores' pages cover themselves while they wait, and show no spinner.
TEST_F(ShopModel, OnlyTheMarketsRefreshWaitsBehindTheSpinnerWhichASuccessHoldsHalfASecond) {
  shop.reqRefresh(JiShi, false);
  EXPECT_TRUE(prompts.isLoading);
  receive<proto::PlayerRefreshStoreResultS2C>("error: NO_ERROR_CODE");
  EXPECT_TRUE(prompts.isLoading);
  advance(0.4);
  EXPECT_TRUE(prompts.isLoading);
  advance(0.2);
  EXPECT_FALSE(prompts.isLoading);

  // A refusal has no half second to wait out, so the spinner is checked without advancing the
  // clock.
  shop.reqRefresh(JiShi, true);
  receive<proto::PlayerRefreshStoreResultS2C>("error: NEED_MORE_MONEY");
  EXPECT_FALSE(prompts.isLoading);

  for (const ShopCurViewType store : {Soul, VIP, JingJiChang}) {
    shop.reqRefresh(store, false);
    EXPECT_FALSE(prompts.isLoading) << int(store);
    receive<proto::PlayerRefreshStoreResultS2C>("error: NO_ERROR_CODE");
  }
  // Nothing was taken from the sent messages before, so this counts the two market requests and
  // the three of the other stores.
  EXPECT_EQ(takeSent<proto::PlayerRefreshStoreC2S>().size(), 5);
}

// A delivery makes new cell objects instead of editing the old ones, so a row on screen may go on
// reading the cell it holds. Other stores keep their cells and their seen mark.
TEST_F(ShopModel, ACatalogueReplacesOnlyItsOwnStoreAndForgetsWhatWasBought) {
  stock(DianCang, "items { id: 1 item_drop: 2 } items { id: 2 item_drop: 1 } items { id: 3 item_drop: 1 }");
  stock(Soul, "items { id: 7 item_drop: 1 }");
  shop.setTipsNewData(DianCang, false);
  // Cell 99 is not in the catalogue; its record is passed over without harm to that of cell 7.
  record(Soul, "item { cell_id: 7 count: 2 } item { cell_id: 99 count: 1 }");
  // The copied pointer keeps the old cell alive past the next delivery, which lets both
  // generations be compared.
  const auto heldByARow = shop.getShopData(Soul).at(0);

  stock(Soul, "items { id: 7 item_drop: 1 }");

  EXPECT_EQ(heldByARow->getBuyTimes(), 2);
  EXPECT_EQ(shop.getShopData(Soul).at(0)->getBuyTimes(), 0);
  EXPECT_TRUE(shop.getTipsNewData(Soul));
  EXPECT_FALSE(shop.getTipsNewData(DianCang));
  EXPECT_EQ(shop.getShopData(DianCang).at(0)->getIconId(), resource_icon::kMoney);
  EXPECT_EQ(shop.getShopItemByConfigId(DianCang, ShopItem::Token), nullptr);
  // Cells 2 and 3 both sell this item; the lookup returns the first in catalogue order. The count
  // of 5 comes from the drop row, as the cell itself names only the drop.
  const auto pouches = shop.getShopItemByConfigId(DianCang, 21101001);
  EXPECT_EQ(pouches->getId(), 2);
  EXPECT_EQ(pouches->getName(), "锦囊");
  EXPECT_EQ(pouches->getItemCount(), 5);
}

// Two ways for goods to be unknown: cell 1 names a drop without a row, and cell 2 a drop whose row
// leads to an id that does not exist. Cell 3 must survive both, so the store ends with one cell at
// index 0.
TEST_F(ShopModel, ACellWithUnknownGoodsIsLeftOut) {
  putRow<cfg::DropConfig>("id: 3 drop_data { array: [8, 19999999, 1] }");
  stock(JiShi, "items { id: 1 item_drop: 77 } items { id: 2 item_drop: 3 } items { id: 3 item_drop: 1 }");

  EXPECT_TRUE(log.takeError("unknown drop"));
  ASSERT_EQ(shop.getShopData(JiShi).size(), 1u);
  EXPECT_EQ(shop.getShopData(JiShi)[0]->getId(), 3);
}

// The price is looked up for the next purchase, which is the bought count plus one: 0 bought reads
// purchase 1 and costs 20, 1 bought reads purchase 2 and costs 50. After 5 the sixth has no range,
// and the cell's own price of 40 returns. Only 20 lies below the shown 40 and counts as a
// discount.
TEST_F(ShopModel, APriceGrowsWithTheBatchesBought) {
  stock(TeHui, "items { id: 1 item_drop: 1 show_price: 40 buy_price: 40 add_cost: 900 }");
  // The reference stays good through the loop because record() updates the cell in place; a call
  // to stock() would replace the cell.
  const ShopItem& cell = *shop.getShopData(TeHui).at(0);

  for (const auto& [bought, price, isDiscount] : {std::tuple{0, 20, true}, {1, 50, false}, {5, 40, false}}) {
    record(TeHui, fmt::format("item {{ cell_id: 1 count: {} }}", bought));
    EXPECT_EQ(cell.getDiscountPrice(), price) << bought;
    EXPECT_EQ(cell.getIsDiscount(), isDiscount) << bought;
  }
}

// The bonus is added to the base limit: 1 + 2 = 3 at VIP 3, and 1 + 3 = 4 when asked for the next
// level. A limit of -1 means none, and adding a bonus to it would turn it into a real limit of 1.
TEST_F(ShopModel, VipLevelsRaiseOnlyALimitThatExists) {
  stock(TeHui,
        "items { id: 1 item_drop: 1 buy_daily_limit: 1 vip_limit_add: 900 }"
        "items { id: 2 item_drop: 1 buy_daily_limit: -1 vip_limit_add: 900 }");
  const auto& cells = shop.getShopData(TeHui);
  EXPECT_EQ(cells[0]->getBuyLimit(), 3);
  EXPECT_EQ(cells[0]->getBuyLimit(true), 4);
  EXPECT_EQ(cells[1]->getBuyLimit(), ShopItem::kNoLimit);

  // VIP 12 is the last entry of the privilege list, so the next level's limit stays at 1 + 11 = 12
  // instead of reading past the end.
  sync("common {" + common("vip_level: 12") + "}");
  EXPECT_EQ(cells[0]->getBuyLimit(true), 12);
}

// Rows count when their vip_lv is -1 or the player's own level. Rows 3 and 4 each allow 2 free
// refreshes, making 4; row 1 is for VIP 2, and row 2 does not set allow_refresh. The paid limit,
// the interval and the cost may each come from a different matching row.
TEST_F(ShopModel, RefreshAllowancesComeFromTheRowsOfThePlayersVipLevel) {
  putRow<cfg::storeConfig>(
      "id: 1 store_type: 5 vip_lv: 2 allow_refresh: 1 vip_daily_limit: 900 refresh_time: 1");
  putRow<cfg::storeConfig>(
      "id: 2 store_type: 5 vip_lv: -1 vip_daily_limit: 900 refresh_time: 600 momey_refresh_cost: 900");
  putRow<cfg::storeConfig>(
      "id: 3 store_type: 5 vip_lv: -1 allow_refresh: 1 vip_daily_limit: 900 money_refresh_count: 7");
  putRow<cfg::storeConfig>("id: 4 store_type: 5 vip_lv: 3 allow_refresh: 1 vip_daily_limit: 900");

  EXPECT_EQ(shop.getTotalFreeRefreshCount(Soul), 4);
  EXPECT_EQ(shop.getTotalPayRefreshCount(Soul), 7);
  EXPECT_EQ(shop.getRefreshTimeCD(Soul), 600);
  EXPECT_EQ(shop.getTotalFreeRefreshCount(Bable), 0);
  // The cost is that of the next paid refresh, so 5 used asks for the sixth, which has no range
  // and gives 0.
  for (const auto& [used, price] : {std::pair{0, 20}, {1, 50}, {5, 0}}) {
    record(Soul, fmt::format("store_pay_refresh_count: {}", used));
    EXPECT_EQ(shop.getPayRefreshCost(Soul), price) << used;
  }
}

// VIP 3 has two free refreshes of the row.
TEST_F(ShopModel, ARefreshIsLeftWhileAFreeOneIsOrAPaidOneWithinTheLimit) {
  struct Case {
    int paidLimit, freeUsed, paidUsed;
    bool isLeft;
  };
  // With both free refreshes used, the paid limit decides: 1 of 3 leaves some, 3 of 3 leaves none,
  // and -1 sets no limit. In the last case the paid ones are spent, but one free refresh remains.
  const Case cases[] = {{0, 0, 0, true},  {0, 2, 0, false}, {3, 2, 1, true},
                        {3, 2, 3, false}, {-1, 2, 9, true}, {2, 1, 2, true}};
  for (const auto& [paidLimit, freeUsed, paidUsed, isLeft] : cases) {
    clearTable<cfg::storeConfig>();
    putRow<cfg::storeConfig>(fmt::format(
        "id: 1 store_type: 5 vip_lv: -1 allow_refresh: 1 vip_daily_limit: 900 money_refresh_count: {}",
        paidLimit));
    record(Soul, fmt::format("store_free_refresh_count: {} store_pay_refresh_count: {}", freeUsed, paidUsed));
    EXPECT_EQ(shop.hasRefreshLeft(Soul), isLeft) << paidLimit << " " << freeUsed << " " << paidUsed;
  }
}

// The running index counts from 0 and act_same_index from 1, so index 1 selects the second row and
// its 3. With no run announced the first row applies. The extra belongs to the market alone: Soul
// stays at 0.
TEST_F(ShopModel, ExtraMarketRefreshesAreThoseOfTheRunningRun) {
  putRow<cfg::ActivityConfig>("id: 1 activity_id: 5003 act_same_index: 1 activity_drop: [2, 5]");
  putRow<cfg::ActivityConfig>("id: 2 activity_id: 5003 act_same_index: 2 activity_drop: [3, 6]");
  EXPECT_EQ(shop.getTotalFreeRefreshCount(JiShi), 2);
  EXPECT_EQ(shop.getTotalFreeRefreshCount(Soul), 0);

  receive<proto::ActivityStateS2C>("activity { type: 5003 index: 1 state: 0 }");
  EXPECT_EQ(shop.getTotalFreeRefreshCount(JiShi), 3);
}

// The moment of the last refresh is worked out backwards: the next one is due at start + 600 and
// the interval is 600, so it was at the start, 12:00:00. Sixty seconds later the dot is still lit,
// and at 61 it is out.
TEST_F(ShopModel, UnseenStockLightsTheDotForAMinuteAfterARefresh) {
  for (const ShopCurViewType type : {JiShi, VIP}) {
    putRow<cfg::storeConfig>(fmt::format("id: {0} store_type: {0} vip_lv: -1 refresh_time: 600", int(type)));
    stock(type, "");
    record(type,
           fmt::format("next_refresh_time: {} store_close_time: {}", kStartTime + 600, kStartTime + 30));
    EXPECT_TRUE(shop.getTipsFlag(type));
  }

  setServerTime(20260610, 12, 1, 0);
  EXPECT_TRUE(shop.getTipsFlag(JiShi));
  EXPECT_FALSE(shop.getTipsFlag(VIP)) << "closed";
  EXPECT_EQ(shop.checkShopOpen(VIP).secondsToClose, -30);
  setServerTime(20260610, 12, 1, 1);
  EXPECT_FALSE(shop.getTipsFlag(JiShi));

  // Turning the clock back puts both stores within their minute and before the closing time again,
  // so neither of those can be what puts the dots out below.
  setServerTime(20260610, 12);
  shop.setTipsNewData(VIP, false);
  sync("common {" + common("level: 1") + "}");
  EXPECT_FALSE(shop.getTipsFlag(VIP)) << "seen";
  EXPECT_FALSE(shop.getTipsFlag(JiShi)) << "not open yet";
}

// The reply adds 10 pieces, two batches of 5, and sets the gold to 600. The listener must read
// 600; reading 1000 would mean that views redraw from old data.
TEST_F(ShopModel, APurchaseShowsAndAppliesItsGainsBeforeTheViewIsTold) {
  stock(DianCang, "items { id: 4 store_type: 3 item_drop: 1 }");
  shop.reqBuyItem(*shop.getShopData(DianCang).at(0), 2);
  EXPECT_TRUE(prompts.isLoading);
  EXPECT_EQ(takeSent<proto::PlayerBuyFormStoreC2S>().at(0).ShortDebugString(),
            "type: 3 store_item: 4 count: 2");

  receive<proto::PlayerBuyFormStoreResultS2C>(
      "error: NO_ERROR_CODE client { item { action: Add object { id: 1 type_id: 21101001 count: 10 } } "
      "common {" +
      common("money: 600") + "} }");

  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(prompts.gains, ElementsAre(GainedItem{kRewardItem, 21101001, {}, 10}));
  EXPECT_THAT(goldAtRefresh, ElementsAre(600));
}

// Each refusal carries a sync that would set the gold to 1. It must be ignored, though listeners
// are still told so that they can end their waiting. An empty reply, which has no error word,
// reads as a system error.
TEST_F(ShopModel, ARefusedPurchaseOnlySaysWhy) {
  stock(DianCang, "items { id: 4 store_type: 3 item_drop: 1 }");
  const std::pair<std::string, std::string> refusals[] = {
      {"error: NEED_VIP_LEVEL", "VIP " + _tr("poor level")},
      {"error: STORE_CLOSED", _tr(Strings::SHOP_IS_CLOSE)},
      {"", _tr("system error")}};
  for (const auto& [word, text] : refusals) {
    shop.reqBuyItem(*shop.getShopData(DianCang).at(0), 1);
    ASSERT_TRUE(prompts.isLoading);
    receive<proto::PlayerBuyFormStoreResultS2C>(word + " client { common {" + common("money: 1") + "} }");
    EXPECT_THAT(prompts.takeToasts(), ElementsAre(text));
    EXPECT_FALSE(prompts.isLoading);
  }
  EXPECT_EQ(player().getMoney(), 1000);
  EXPECT_THAT(goldAtRefresh, ElementsAre(1000, 1000, 1000)) << "heard, and nothing was applied";
}

// What a refusal reads as, for the stores and for the activity missions that share the words.
TEST_F(ShopModel, EveryErrorWordReadsAsItsOwnText) {
  const std::pair<std::string, std::string> words[] = {
      {"NOT_FOUND_ITEM", _tr("no such item")},
      {"NOT_MORE_COUNT", _tr("cannot_buy_challenge_again")},
      {"NEED_VIP_LEVEL", "VIP " + _tr("poor level")},
      {"NEED_MORE_MONEY", _tr(Strings::NO_ENOUGH_CURRENCY)},
      {"NotHaveEnoughCurrency", _tr(Strings::NO_ENOUGH_CURRENCY)},
      {"STORE_CLOSED", _tr(Strings::SHOP_IS_CLOSE)},
      {"REFRESH_COUNT_MAX", _tr(Strings::FREE_REFRESH_TIMES_USED_OUT)},
      {"MONET_FRESH_MAX", _tr(Strings::PAY_REFRESH_TIMES_USED_OUT)},
      {"AlreadGetAward", _tr("has award")},
      {"NotDone", _tr("get_award_faild_need_condition")},
      {"ActivityIsNotOpen", _tr("act_not_open")},
      {"MissionError", _tr("no_such_activity")},
      {"SOMETHING_ELSE", _tr("system error")}};
  // Taking the toasts on every pass proves that a word produces exactly one text, with nothing
  // left over from the word before.
  for (const auto& [word, text] : words) {
    shop.handleErrorCode(word);
    EXPECT_THAT(prompts.takeToasts(), ElementsAre(text)) << word;
  }
}

// Holding exactly the amount is enough: 1000 covers 1000 and 1001 fails. The last argument asks
// for the player to be told; without it a lack is only returned.
TEST_F(ShopModel, ALackOfGoldOffersARechargeAndOtherLacksAreToasted) {
  EXPECT_TRUE(shop.checkHasEnoughCurrency(CurrencyType::Money, 1000, true));
  EXPECT_FALSE(shop.checkHasEnoughCurrency(CurrencyType::Money, 1001, false));
  // A currency without a prompt of its own fails silently even when telling is asked for: no
  // question here, and no toast among those taken at the end.
  EXPECT_FALSE(shop.checkHasEnoughCurrency(CurrencyType{3}, 1, true));
  EXPECT_THAT(prompts.questions, IsEmpty());

  EXPECT_FALSE(shop.checkHasEnoughCurrency(CurrencyType::Money, 1001, true));
  EXPECT_FALSE(shop.checkHasEnoughCurrency(CurrencyType::Soul, 1, true));
  EXPECT_EQ(prompts.questions.size(), 1u);
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr(Strings::SOUL_NO_ENOUGH_SOUL)));
}

}  // namespace
}  // namespace client
