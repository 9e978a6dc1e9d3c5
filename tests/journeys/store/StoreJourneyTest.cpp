#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/Shop.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/component/tips/ItemSourceView.h"
#include "client/view/component/tips/StorePopup.h"
#include "client/view/notice/NoticeView.h"
#include "client/view/store/CardSoulShopView.h"
#include "client/view/store/VipShopView.h"
#include "config/item.pb.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "journeys/store/StoreJourney.h"
#include "standin/core/Clock.h"
#include "support/journey/City.h"

namespace client {
using namespace engine;
namespace {

using Store = ShopCurViewType;

// The rows of the other-stores tab, from the top.
constexpr int kArenaRow = 0, kTowerRow = 2, kSoulRow = 3;
constexpr int64_t kHour = 3600;

// The first cell of the store that is paid in the currency.
int firstCellIn(StoreShelf& shelf, CurrencyType currency) {
  for (int index = 1; index <= std::ssize(shelf.cells()); ++index) {
    if (shelf.cells()[index - 1]->getCurrencyType() == currency) return index;
  }
  return 0;
}

bool barsShown() { return runningScene().getBottomBlock().isVisible(); }

// Whether the node is drawn among the overlays after the other, as a prompt over a popup must be.
bool liesAbove(const Node& node, const Node& other) {
  const Node& overlays = runningScene().getDisplayContainer();
  const auto overlayOf = [&overlays](const Node* each) {
    while (each && each->parent() != &overlays) each = each->parent();
    return each;
  };
  const auto& children = overlays.children();
  const auto placeOf = [&children](const Node* overlay) {
    return std::ranges::find_if(children, [overlay](const auto& child) { return child.get() == overlay; });
  };
  const Node *upper = overlayOf(&node), *lower = overlayOf(&other);
  return upper && lower && placeOf(upper) > placeOf(lower);
}

TEST_F(CardSoulJourney, StoreOfSoulSellsACellOnceThenRefreshesForFreeThenForGold) {
  arrive();
  openOtherStore(kSoulRow);
  ASSERT_EQ(popup().store(), Store::Soul);
  EXPECT_FALSE(barsShown());
  StoreShelf& shelf = popup().shelf();
  EXPECT_EQ(shelf.cells().size(), 9);
  picture("soul");

  const int index = firstCellIn(shelf, CurrencyType::Soul);
  ASSERT_NE(index, 0);
  const int64_t price = cell(shelf, index).getDiscountPrice();
  const int64_t soul = server().jianghun();
  tapCell(shelf, index);
  ASSERT_TRUE(game.shows("CardSoulShopPopup"));
  EXPECT_FALSE(game.node("CardSoulShopPopup").find("node_input")->isVisible())
      << "soul is paid one at a time";
  picture("soul_dialog");
  buyInDialog();
  EXPECT_EQ(server().jianghun(), soul - price);
  EXPECT_TRUE(showsSoldOut(shelf, index));
  EXPECT_EQ(popup().find<Label>("label_currencyCount")->text(), std::to_string(soul - price));
  picture("soul_sold_out");
  tapCell(shelf, index);
  EXPECT_FALSE(game.shows("CardSoulShopPopup")) << "a cell bought today opens nothing";

  // VIP 3 has three free refreshes of the soul store a day.
  Shop& shop = Shop::Instance();
  const int free = shop.getTotalFreeRefreshCount(Store::Soul);
  ASSERT_EQ(free, 3);
  for (int used = 1; used <= free; ++used) {
    game.tap(*popup().find("bn_refresh"));
    game.advance(1.5);
    EXPECT_EQ(popup().find<Label>("label_refreshCounts")->text(), fmt::format("{}/{}", free - used, free));
  }
  EXPECT_FALSE(showsSoldOut(shelf, 1)) << "new stock starts unbought";
  EXPECT_TRUE(popup().find<Button>("bn_refresh")->isEnabled()) << "paid refreshes are left";
  picture("soul_refreshed");

  const int64_t gold = server().money();
  const int64_t refreshPrice = shop.getPayRefreshCost(Store::Soul);
  game.tap(*popup().find("bn_refresh"));
  game.waitForText(_tr("ask_pay%{coin}to_refresh", {{"coin", refreshPrice}}), 2);
  picture("soul_paid_refresh");
  game.tapText(_tr("ok"));
  game.advance(1.5);
  EXPECT_EQ(server().money(), gold - refreshPrice);

  game.tap(*popup().find("bn_close"));
  game.advance(0.5);
  EXPECT_FALSE(game.shows("PopShopListView"));
  EXPECT_TRUE(barsShown()) << "the shop's tab shows the bars again";
}

// The tower store never refreshes, and lets the player choose how many batches its points pay for.
TEST_F(CardSoulJourney, StoreOfTheTowerSellsThreeBatchesAtOnce) {
  arrive();
  openOtherStore(kTowerRow);
  ASSERT_EQ(popup().store(), Store::Bable);
  EXPECT_FALSE(popup().find("node_refresh")->isVisible());
  StoreShelf& shelf = popup().shelf();
  const int index = firstCellIn(shelf, CurrencyType::Bable);
  ASSERT_NE(index, 0);
  const int64_t price = cell(shelf, index).getDiscountPrice();
  const int64_t points = server().bable_point();

  tapCell(shelf, index);
  Node& dialog = game.node("CardSoulShopPopup");
  ASSERT_TRUE(dialog.find("node_input")->isVisible());
  game.tap(*dialog.find("menu_jia"));
  game.tap(*dialog.find("menu_jia"));
  game.advance(0.3);
  EXPECT_EQ(game.find<CardSoulShopPopup>()->count().count(), 3);
  EXPECT_EQ(dialog.find<Label>("label_cost2")->text(), std::to_string(3 * price));
  picture("tower_dialog");
  buyInDialog();
  EXPECT_EQ(server().bable_point(), points - 3 * price);
  EXPECT_TRUE(showsSoldOut(shelf, index)) << "one purchase marks a cell sold out, whatever its limit";
  EXPECT_EQ(popup().find<Label>("label_currencyCount")->text(), std::to_string(points - 3 * price));
  picture("tower_bought");
}

// From the shop the arena store gives the bars back on closing; the guild screen, which is to open the guild
// store, asks it to leave them hidden. A jump to recharge closes the popup rather than leave it over the
// shop.
TEST_F(CardSoulJourney, StoreOfTheArenaAndTheGuildRestoreTheBarsAsTheirOpenerAsks) {
  arrive();
  openOtherStore(kArenaRow);
  ASSERT_EQ(popup().store(), Store::JingJiChang);
  picture("arena");
  game.tap(*popup().find("bn_close"));
  game.advance(0.5);
  EXPECT_TRUE(barsShown());

  // No screen of this build has the guild's store button: the popup is opened as that screen will open it.
  StorePopup::Instance().open(Store::GongHui, -300, /*showsBarsOnExit=*/false);
  game.advance(1);
  ASSERT_EQ(popup().store(), Store::GongHui);
  picture("guild");
  game.tap(*popup().find("bn_close"));
  game.advance(0.5);
  EXPECT_FALSE(barsShown()) << "kept hidden, as the guild screen asks";
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);

  openOtherStore(kArenaRow);
  game.editPlayer([](standin::Player& player) { player.common().set_money(1); });
  const int free = Shop::Instance().getTotalFreeRefreshCount(Store::JingJiChang);
  for (int used = 0; used < free; ++used) {
    game.tap(*popup().find("bn_refresh"));
    game.advance(1.5);
  }
  game.tap(*popup().find("bn_refresh"));
  game.advance(0.5);
  game.tapText(_tr("ok"));
  game.waitForText(_tr("not_enough_money_to_refresh"), 2);
  picture("arena_short_of_gold");
  game.tapText(_tr("ok"));
  game.advance(1);
  EXPECT_FALSE(game.shows("PopShopListView"));
  EXPECT_EQ(game.find<ShopBaseView>()->getCurViewIndex(), Store::PAY);
  EXPECT_TRUE(barsShown());
}

// Only the item bag is asked for room, and not for the soul store. The tidy-up question stands above the
// popup, and its way to the bag closes the popup rather than leave it over the bag.
TEST_F(CardSoulJourney, StoreOfTheArenaWantsRoomInTheItemBagAndTheSoulStoreDoesNot) {
  arrive(players::veteran().with(
      [](standin::Player& player) { player.common().mutable_limit()->set_max_item_bag_size(1); }));
  openOtherStore(kSoulRow);
  StoreShelf& soul = popup().shelf();
  const int soulCell = firstCellIn(soul, CurrencyType::Soul);
  const int64_t soulBefore = server().jianghun();
  tapCell(soul, soulCell);
  buyInDialog();
  EXPECT_LT(server().jianghun(), soulBefore);
  game.tap(*popup().find("bn_close"));
  game.advance(0.5);

  openOtherStore(kArenaRow);
  StoreShelf& arena = popup().shelf();
  const int64_t points = server().rank_point();
  tapCell(arena, 1);
  buyInDialog();
  game.waitForText(_tr("bag is full,clean up?"), 2);
  EXPECT_EQ(server().rank_point(), points);
  EXPECT_TRUE(liesAbove(game.node("leftMenuItem"), popup()));
  picture("arena_bag_full");
  game.tap("leftMenuItem");
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::BAG_CONTROLLER));
  EXPECT_FALSE(game.shows("PopShopListView"));
  EXPECT_TRUE(barsShown());
}

// The VIP store's building stands in the city while the store is open, and its page counts down to closing.
TEST_F(CardSoulJourney, StoreOfVipSellsUntilItCloses) {
  arrive();
  // Late in the day, a minute before the store shuts.
  game.server.skip(21 * kHour + 59 * 60 - (game.server.now() + standin::Clock::kZoneShift) % (24 * kHour));
  game.advance(1);
  support::tapBuilding(game, "sprite_vipshop0");
  game.waitFor("VipShopView", 2);
  // The city's hint runs on over the next screen until it has scrolled by.
  game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  StoreShelf& shelf = game.find<CardSoulShopView>()->shelf();
  EXPECT_EQ(shelf.store(), Store::VIP);
  EXPECT_FALSE(game.node("CardSoulShopView").find("bn_source")->isVisible());
  picture("vip");

  const int index = firstCellIn(shelf, CurrencyType::Money);
  ASSERT_NE(index, 0);
  const int64_t gold = server().money();
  tapCell(shelf, index);
  picture("vip_dialog");
  buyInDialog();
  EXPECT_EQ(server().money(), gold - cell(shelf, index).getDiscountPrice());
  EXPECT_TRUE(showsSoldOut(shelf, index));

  game.advance(60);
  EXPECT_EQ(game.textOf("label_closeTime"), "00:00");
  int other = 1;
  while (other == index) ++other;
  tapCell(shelf, other);
  buyInDialog();
  EXPECT_FALSE(showsSoldOut(shelf, other)) << "the store has shut";
  picture("vip_closed");

  // The dialog lies among the overlays: the back key, which leaves the page, takes it away too.
  tapCell(shelf, other);
  ASSERT_TRUE(game.shows("CardSoulShopPopup"));
  game.back();
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  EXPECT_EQ(game.find<CardSoulShopPopup>(), nullptr);
}

// The page that the card soul screen shows on its store tab: the banner and the way to where soul is to be
// had, and a restock that closes the dialog open on the old stock.
TEST_F(CardSoulJourney, StorePageOfSoulShowsItsBannerAndARestockClosesTheDialog) {
  arrive();
  openSoulStoreTab();
  Node& page = game.node("CardSoulShopView");
  EXPECT_TRUE(page.find("sprite_banner")->isVisible());
  EXPECT_TRUE(page.find("bn_source")->isVisible());
  EXPECT_FALSE(page.find("label_closeTime")->isVisible());
  StoreShelf& shelf = game.find<CardSoulShopView>()->shelf();
  picture("soul_page");

  const int index = firstCellIn(shelf, CurrencyType::Soul);
  const int64_t soul = server().jianghun();
  tapCell(shelf, index);
  buyInDialog();
  EXPECT_EQ(server().jianghun(), soul - cell(shelf, index).getDiscountPrice());
  EXPECT_TRUE(showsSoldOut(shelf, index));
  picture("soul_page_sold_out");

  const int other = index == 1 ? 2 : 1;
  tapCell(shelf, other);
  ASSERT_TRUE(game.shows("CardSoulShopPopup"));
  const std::shared_ptr<ShopItem> before = shelf.cells().front();
  game.server.skip(Shop::Instance().getLeftRefreshTime(ShopCurViewType::Soul) + 1);
  game.advance(2);
  EXPECT_FALSE(game.shows("CardSoulShopPopup")) << "the dialog was for the old stock";
  EXPECT_NE(shelf.cells().front(), before);
  EXPECT_FALSE(showsSoldOut(shelf, index));

  game.tap(*page.find("bn_source"));
  game.advance(1);
  EXPECT_TRUE(game.shows("ItemSourceView"));
  picture("soul_page_sources");
}

constexpr int kCaoCaoChip = 20301501;

// The soul store is among the places where a great general's chips are had: that way leads to the card soul
// screen on its store tab.
TEST_F(CardSoulJourney, StoreOfSoulOpensFromWhereAChipIsToBeHad) {
  arrive();
  const auto sources = Enhance::getMaterialSource(kCaoCaoChip);
  const auto soulShop = std::ranges::find(sources, SourceType::SoulShop, &Enhance::Source::kind);
  ASSERT_NE(soulShop, sources.end());
  // The chip's tooltip in the bag opens this list; here it is opened over the city as that tooltip does.
  runningScene().getCurrentView()->add<ItemSourceView>(kCaoCaoChip);
  game.advance(0.5);
  game.tap("bn_source");
  game.advance(1);
  game.tap("source_" + std::to_string(soulShop - sources.begin() + 1));
  game.waitFor("CardSoulBaseView", 2);
  game.advance(1);
  EXPECT_FALSE(game.shows("ItemSourceView"));
  EXPECT_FALSE(game.shows("PopShopListView"));
  ASSERT_NE(game.find<CardSoulShopView>(), nullptr);
  EXPECT_EQ(game.find<CardSoulShopView>()->shelf().store(), Store::Soul);
}

// The purchase is the store model's: an answer that comes after the back key has left the page still brings
// the goods and takes the price.
TEST_F(CardSoulJourney, StoreOfVipPurchaseAnsweredAfterLeavingStillCounts) {
  arrive();
  support::tapBuilding(game, "sprite_vipshop0");
  game.waitFor("VipShopView", 2);
  game.advance(1);
  StoreShelf& shelf = game.find<CardSoulShopView>()->shelf();
  const int index = firstCellIn(shelf, CurrencyType::Money);
  const std::shared_ptr<ShopItem> bought = shelf.cells().at(index - 1);
  const int owned = package().getPropsNumByConfigId(bought->getConfigId());
  const int64_t gold = server().money();
  tapCell(shelf, index);
  game.server.holdReplies();
  buyInDialog();
  game.back();
  game.advance(1);
  ASSERT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_EQ(player().getMoney(), server().money());
  EXPECT_EQ(player().getMoney(), gold - bought->getDiscountPrice());
  EXPECT_EQ(package().getPropsNumByConfigId(bought->getConfigId()), owned + bought->getItemCount());
  EXPECT_EQ(bought->getBuyTimes(), 1);
}

// A chip's dialog leads to the full card of the general that the chips make.
TEST_F(CardSoulJourney, StoreOfSoulShowsTheGeneralOfAChip) {
  arrive();
  openOtherStore(kSoulRow);
  StoreShelf& shelf = popup().shelf();
  const auto chip = std::ranges::find_if(shelf.cells(), [](const auto& cell) {
    const auto* item = AllConfig::item().find(cell->getConfigId());
    return item && item->item_type() == iType_CardChip;
  });
  ASSERT_NE(chip, shelf.cells().end());
  tapCell(shelf, static_cast<int>(chip - shelf.cells().begin()) + 1);
  Node& dialog = game.node("CardSoulShopPopup");
  ASSERT_TRUE(dialog.find("menu_detail")->isVisible());
  game.tap(*dialog.find("menu_detail"));
  game.advance(0.6);
  ASSERT_NE(game.find<OrbitCard>(), nullptr);
  picture("soul_chip_card");
}

}  // namespace
}  // namespace client
