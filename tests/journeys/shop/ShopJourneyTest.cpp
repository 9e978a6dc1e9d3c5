/*
 * Plays the shop by taps and compares what the screen shows with the client's models, the server's
 * record of the player and the purchases noted by the device. Each test first arrives in the city,
 * with its preset, payment channels or window size settled beforehand, and then goes on to the
 * store tabs, the recharge tab or the month card's chooser. Balances are read from the server just
 * before a purchase and again after it, so a test sees what was really charged and not only what
 * the client displays.
 */
#include "client/controller/shop/ShopController.h"
#include "client/model/Navigator.h"
#include "client/model/recharge/Pay.h"
#include "client/model/shop/Shop.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/vip/VipInfoItem.h"
#include "client/view/vip/VipInfoView.h"
#include "config/shop.pb.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "journeys/shop/ShopJourney.h"
#include "protocol/shop_state.pb.h"

namespace client {
using namespace engine;
namespace {

using Store = ShopCurViewType;

constexpr int kBunCell = 3001;   // Five a day, and two more for each VIP level.
constexpr int kDrumCell = 3003;  // No daily limit, 30 gold each.
// How many goods the market lists at once.
constexpr int kMarketPicks = 9;

// The market's first cell that is paid in coins.
int coinCellOfMarket() {
  for (const auto& cell : Shop::Instance().getShopData(Store::JiShi)) {
    if (cell->getCurrencyType() == CurrencyType::Coin) return cell->getId();
  }
  // No good is paid in coins. The caller asserts on this before buying, since no row could be
  // found for it.
  return 0;
}

// Searches depth first and returns the row whose own index matches, or null if there is none.
// Indices count from 0, so 2 is the third row.
VipInfoItem* vipRow(const Node& node, int index) {
  for (const auto& child : node.children()) {
    if (auto* row = dynamic_cast<VipInfoItem*>(child.get()); row && row->getIdx() == index) return row;
    if (VipInfoItem* found = vipRow(*child, index)) return found;
  }
  return nullptr;
}

// A veteran whose daily record already holds this many purchases of one cell. The values are
// captured by copy because the edit outlives this call inside the preset.
players::Preset boughtToday(int cellId, int count) {
  return players::veteran().with([=](standin::Player& player) {
    auto& records = *player.daily().mutable_increase_buy()->mutable_store_records();
    auto& record = *records.Add();
    record.set_store_type(3);
    auto& bought = *record.add_item();
    bought.set_cell_id(cellId);
    bought.set_count(count);
  });
}

TEST_F(ShopJourney, TheMarketSellsThenRefreshesForFreeThenForGoldAndShortGoldLeadsToRecharge) {
  arrive();
  openShop();
  ASSERT_EQ(shop().getCurViewIndex(), Store::JiShi);
  EXPECT_EQ(shop().getTable()->cellCount(), kMarketPicks);
  picture("market");

  const int cell = coinCellOfMarket();
  ASSERT_NE(cell, 0);
  const int64_t coins = serverCoins();
  buy(cell);
  game.advance(0.4);
  picture("market-bought");
  EXPECT_LT(serverCoins(), coins);
  EXPECT_EQ(Shop::Instance().getShopData(Store::JiShi).front()->getStoreType(), Store::JiShi);

  // VIP 3 has four free refreshes a day; each draws new goods.
  const int free = Shop::Instance().getTotalFreeRefreshCount(Store::JiShi);
  // The label gives what is left over the day's total: with four free refreshes it reads 3/4, 2/4,
  // 1/4 and 0/4. The loop uses them all up, so that the next tap has to be paid for.
  for (int used = 1; used <= free; ++used) {
    game.tap("bn_refresh");
    game.advance(1);
    EXPECT_EQ(game.textOf("label_refreshCounts"), fmt::format("{}/{}", free - used, free));
  }
  picture("market-refreshed");
  EXPECT_TRUE(game.node<Button>("bn_refresh").isEnabled()) << "paid refreshes have no limit";

  // Both are read before the tap, as the dialogue must quote this price and the balance must fall
  // by exactly as much.
  const int64_t gold = serverGold();
  const int64_t price = Shop::Instance().getPayRefreshCost(Store::JiShi);
  game.tap("bn_refresh");
  game.waitForText(_tr("ask_pay%{coin}to_refresh", {{"coin", price}}), 2);
  picture("market-paid-refresh");
  game.tapText(_tr("ok"));
  game.advance(1.5);
  EXPECT_EQ(serverGold(), gold - price);

  // One gold is less than a refresh costs. The first "ok" below accepts the price and brings the
  // refusal; the second closes the refusal and leads to the recharge tab, where the refresh
  // controls are hidden.
  game.editPlayer([](standin::Player& player) { player.common().set_money(1); });
  game.tap("bn_refresh");
  game.advance(0.5);
  game.tapText(_tr("ok"));
  game.waitForText(_tr("not_enough_money_to_refresh"), 2);
  picture("market-short-of-gold");
  game.tapText(_tr("ok"));
  game.advance(1);
  EXPECT_EQ(shop().getCurViewIndex(), Store::PAY);
  EXPECT_FALSE(game.shows("node_refresh"));
}

// The refresh mask lets go after six seconds while the spinner waits on; a reply after that still shows the
// new stock, or the list would offer goods that the server no longer sells.
TEST_F(ShopJourney, ARefreshAnsweredAfterTheMaskHasGoneStillListsTheNewStock) {
  arrive();
  openShop();
  // The address of the item that the first row draws, or null without a row. Comparing it with the
  // front of the catalogue tells whether the list was rebuilt from the new stock or still shows
  // the old, even if both should hold equal goods.
  const auto firstShown = [&] {
    const TableCell* cell = shop().getTable()->cellAt(0);
    const auto* row = cell ? cell->content<ShopSaleListItem>() : nullptr;
    return row ? row->getData().get() : nullptr;
  };
  // Held, so that the old cell's address can't be taken by a new one.
  const std::shared_ptr<ShopItem> before = Shop::Instance().getShopData(Store::JiShi).front();
  ASSERT_EQ(firstShown(), before.get());

  // Held before the tap, so that the answer can't slip through; the seven seconds that follow
  // outlast the mask's six.
  game.server.holdReplies();
  game.tap("bn_refresh");
  game.advance(7);
  game.server.releaseReplies();
  game.advance(1.5);
  ASSERT_NE(Shop::Instance().getShopData(Store::JiShi).front().get(), before.get())
      << "the catalogue was replaced";
  EXPECT_EQ(firstShown(), Shop::Instance().getShopData(Store::JiShi).front().get());
  // The late answer still counts as one free refresh: with four a day the label reads 3/4.
  const int free = Shop::Instance().getTotalFreeRefreshCount(Store::JiShi);
  EXPECT_EQ(game.textOf("label_refreshCounts"), fmt::format("{}/{}", free - 1, free));
}

TEST_F(ShopJourney, TheCollectionStoreSellsSeveralOfAnUnlimitedGoodAndExplainsASpentLimit) {
  // VIP 3 may buy eleven buns a day; ten are gone.
  arrive(boughtToday(kBunCell, 10));
  openShop();
  openTab(3);
  picture("collection");

  const int64_t gold = serverGold();
  buy(kDrumCell);
  game.waitUntil([this] { return game.find<InputPopup>() != nullptr; }, 2, "the count popup");
  // The popup starts at one, so two taps make three drums, 90 gold in all.
  game.tap("increseCallback");
  game.tap("increseCallback");
  picture("collection-number");
  game.tap("menu_pop1");
  game.advance(1);
  EXPECT_EQ(serverGold(), gold - 3 * 30);

  // What is left over the limit: five a day and two for each of three VIP levels make 11, and the
  // ten already recorded leave 1.
  const std::string left = _tr("shop_buy_limit") + "1/11";
  EXPECT_EQ(row(kBunCell).find<Label>("label_buyLimit")->text(), left);
  buy(kBunCell);
  game.advance(1);
  EXPECT_EQ(row(kBunCell).find<Label>("label_buyLimit")->text(), _tr("shop_buy_limit") + "0/11");
  EXPECT_TRUE(row(kBunCell).find<Button>("bn_buy")->isEnabled()) << "the next VIP level allows more";
  game.advance(2);  // The gains float away.
  // Read only after the last permitted bun is paid for, so that its price isn't mistaken for a
  // charge by the refused purchase.
  const int64_t goldBefore = serverGold();
  buy(kBunCell);
  game.waitForText(_tr("add_buy_counts_after_vip_up"), 2);
  picture("collection-vip-limit");
  EXPECT_EQ(serverGold(), goldBefore) << "nothing was sent";
}

TEST_F(ShopJourney, APackBoughtFromTheRechargeTabIsCreditedAndItsBonusTextChanges) {
  // Starting from no gold, the balance at the end is exactly what was credited.
  arrive(players::veteran().with([](standin::Player& player) { player.common().set_money(0); }));
  game.tap("btnHomeRecharge");
  game.waitFor("ShopPayView", 2);
  game.advance(1);
  picture("recharge");

  // The second row is the pack of 60 gold, doubled the first time.
  PayListItemView& pack = payRow(2);
  EXPECT_EQ(pack.find<Label>("tips")->text(), _tr("first_pay_reward"));
  game.tap(*pack.find("bn_pay"));
  ASSERT_FALSE(game.device.purchases.empty());
  EXPECT_EQ(game.device.purchases.back().goodsId, 2);
  game.waitForText(_tr("charge_success_for_money_%{count}", {{"count", 120}}), 3);
  picture("recharge-credited");
  game.tapText(_tr("ok"));
  game.advance(1);
  // 60 for the pack and 60 more for the first purchase. That doubling is then spent, so the row's
  // text turns to the ordinary bonus of 6.
  EXPECT_EQ(player().getMoney(), 120);
  EXPECT_EQ(payRow(2).find<Label>("tips")->text(), _tr("complimentary%{num}", {{"num", 6}}));

  // The first row is the month card; once bought, its text counts the days left instead of
  // advertising.
  game.tap(*payRow(0).find("bn_pay"));
  game.waitForText(_tr("buy_month_card_success_%{day}", {{"day", 30}}), 3);
  picture("recharge-month-card");
  game.tapText(_tr("ok"));
  game.advance(1);
  EXPECT_EQ(payRow(0).find<Label>("tips")->text(), _tr("left time") + _tr("day %{count}", {{"count", 30}}));
  picture("recharge-after-card");
}

TEST_F(ShopJourney, ABuildWithSeveralChannelsChoosesOneAndGashPlusByAreaAndMethod) {
  // Set before arriving, in the same order as askForTheMonthCard does it.
  game.channels.payChannels = "googleWorld,mycard,gashPlus";
  arrive();
  game.tap("btnHomeRecharge");
  game.waitFor("ShopPayView", 2);
  game.advance(1);
  picture("recharge-channels");
  // The check marks count from 1 in the order of the channels above: 1 is googleWorld, 2 mycard
  // and 3 gashPlus. The first is chosen at the start.
  EXPECT_TRUE(game.shows("pay_check_ball1"));

  chooseGashPlusInHongkongByCreditCard("recharge");
}

TEST_F(ShopJourney, TheMonthCardChooserBuysThroughTheChannelAreaAndMethodPicked) {
  askForTheMonthCard("googleWorld,mycard,gashPlus");
  game.waitFor("PayPanelPopUp", 2);
  picture("vip-card-channels");
  EXPECT_TRUE(game.shows("pay_check_ball1"));
  EXPECT_FALSE(game.shows("areaFont")) << "Google has no area";
  EXPECT_FALSE(game.shows("node_paypal")) << "the card is not sold through PayPal";

  game.tapText(_tr("pay_channel_mycard"));
  game.advance(1);
  EXPECT_TRUE(game.shows("pay_check_ball2"));
  EXPECT_FALSE(game.shows("pay_check_ball1"));

  // An ASSERT that fails inside the helper ends only the helper. The wrapper ends this test too,
  // which would otherwise go on to buy with a choice that was never completed.
  ASSERT_NO_FATAL_FAILURE(chooseGashPlusInHongkongByCreditCard("vip-card", true));

  // The card comes from the Gash+ list, whatever the area, and carries no method of its own.
  const std::shared_ptr<Commodity> card = findMonthCard(*Pay::Instance().getPayListDataByIndex(3));
  ASSERT_NE(card, nullptr);
  game.tap("quedingBtn");
  ASSERT_EQ(game.device.purchases.size(), 1u);
  const shell::Purchase& order = game.device.purchases.back();
  // The card's own goods number and the chosen channel must both reach the order.
  EXPECT_EQ(std::tie(order.goodsId, order.channel), std::tie(card->goodsId, "gashPlus"));
  // The helper left the method at HK02, yet the order says erpid=0, because the card's own values
  // are sent.
  EXPECT_TRUE(order.parameters.ends_with("&paid=0&cuid=0&service=0&erpid=0")) << order.parameters;
  game.waitForText(_tr("buy_month_card_success_%{day}", {{"day", 30}}), 3);
  EXPECT_FALSE(game.shows("PayPanelPopUp"));
  picture("vip-card-bought");
  game.tapText(_tr("ok"));
  game.advance(1);
  EXPECT_GT(player().getVipEndTime(), 0);
}

TEST_F(ShopJourney, TheMonthCardChooserBuysNothingThroughAChannelWithoutTheCard) {
  // Two channels: the third position, Gash+'s, holds no list.
  askForTheMonthCard("googleWorld,mycard");
  game.waitFor("PayPanelPopUp", 2);
  game.tapText(_tr("pay_channel_gash"));
  game.advance(1);
  // The chooser offers Gash+ even in this build. Confirming it closes the popup without placing an
  // order.
  game.tap("quedingBtn");
  game.advance(2);
  EXPECT_TRUE(game.device.purchases.empty());
  EXPECT_FALSE(game.shows("PayPanelPopUp"));
}

TEST_F(ShopJourney, BelowItsLevelTheMonthCardIsBoughtWithoutAChoiceOfChannel) {
  // At level 19 the request skips the chooser and orders at once through the first channel of the
  // list.
  askForTheMonthCard("googleWorld,mycard", players::fresh().atLevel(19));
  game.advance(0.5);
  EXPECT_FALSE(game.shows("PayPanelPopUp"));
  ASSERT_EQ(game.device.purchases.size(), 1u);
  EXPECT_EQ(game.device.purchases.back().channel, "googleWorld");
  game.waitForText(_tr("buy_month_card_success_%{day}", {{"day", 30}}), 3);
}

TEST_F(ShopJourney, TheDiscountAndOtherShopsTabsListTheirStores) {
  arrive();
  openShop();
  openTab(2);
  EXPECT_EQ(shop().getCurViewIndex(), Store::TeHui);
  picture("discount");
  // The fifth tab starts out of view, so openTab drags the strip to the left before it taps.
  openTab(5);
  EXPECT_EQ(shop().getTable()->cellCount(), 4);
  picture("other-shops");
  game.tap("btnBack");
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
}

// A window wider than any screen that the layouts are made for shows the bars that wide in its middle, and
// the shop's frame, its buttons and its rows stay within them.
TEST_F(ShopJourney, TheShopsFrameKeepsToTheBarsInAWideWindow) {
  for (const auto& [window, name] :
       {std::pair(Size(640, 960), "market-default"), {Size(1280, 800), "market-wide"}}) {
    // The size is set before the login, and the game is closed at the end of each round, so each
    // window gets a game of its own.
    game.window = window;
    arrive();
    openShop();
    picture(name);
    // The bars take the whole screen up to their full width; beyond that the rest is split evenly,
    // half on each side. On a screen no wider than the bars the frame therefore starts at 0.
    const float bars = std::min(screenSize().width, SceneWithTopBottom::kBarsWidth);
    const Rect within{(screenSize().width - bars) / 2, 0, bars, screenSize().height};
    const Rect frame = game.node("scale9spriteBoader").worldBounds();
    EXPECT_FLOAT_EQ(frame.x, within.x) << name;
    EXPECT_FLOAT_EQ(frame.width, within.width) << name;
    for (const std::string part : {"btnBack", "tab1", "bn_buy"})
      EXPECT_TRUE(within.contains(game.node(part).worldBounds())) << name << ": " << part;
    game.close();
  }
}

TEST_F(ShopJourney, TheVipInfoPopupLeadsToTheShopsTabsAndClosesOnATapBesideIt) {
  arrive();
  openShop();
  // Starting from the discount tab makes the later jump to the market visible, since the shop
  // itself opens on the market.
  openTab(2);
  // Nothing in the game opens the popup: the shop's controller offers it alone.
  ControllerFactory::Instance().getCurController<ShopController>()->displayVipInfoView();
  game.waitFor("VipInfoView", 2);
  picture("vip-info");
  EXPECT_EQ(game.find<VipInfoView>()->infos().size(), 13);

  // The third row is the market's.
  game.tap(*vipRow(game.node("VipInfoView"), 2)->find("bn_chakan"));
  game.advance(1);
  EXPECT_EQ(shop().getCurViewIndex(), Store::JiShi);
  EXPECT_FALSE(game.shows("VipInfoView"));

  // The jump closed the popup, so it is opened again to try the other way out, a tap near the
  // screen's edge.
  ControllerFactory::Instance().getCurController<ShopController>()->displayVipInfoView();
  game.advance(1);
  game.tapAt({320, 20});
  game.advance(0.5);
  EXPECT_FALSE(game.shows("VipInfoView"));
}

}  // namespace
}  // namespace client
