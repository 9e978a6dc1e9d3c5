/*
 * Runs the shop screen, whose tabs show goods for sale, a list of other stores or the recharge
 * view. Every change of tab goes through showView, which checks that the tab may be entered, sizes
 * the list area and then fills it. The two kinds of list share one container and one fillRow, and
 * _isOtherShops says which data the rows come from. Purchases and refreshes are requested from the
 * Shop model, and its signals, connected in the constructor, bring the results back to redraw one
 * row or the whole market. Between a refresh request and its reply, a pending flag and a touch
 * mask are held.
 */
#include "client/view/shop/ShopBaseView.h"

#include <fmt/format.h>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/guild/Guild.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/BuyLimits.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/StorePopup.h"
#include "client/view/shop/ShopPayView.h"
#include "client/view/shop/ShopSaleListItem.h"
#include "client/view/shop/ShopTypeItem.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "protocol/shop.pb.h"

namespace client {
using namespace engine;
using Store = ShopCurViewType;
namespace {

constexpr char kSheet[] = "shop/shop.plist";
// Lower numbers hear a touch first, so the view judges _validTouch before the lists at -99 handle
// the same touch.
constexpr int kViewPriority = -100;
constexpr int kListPriority = -99;
constexpr int kRowTag = 100;
constexpr float kRowHeight = 154;
constexpr float kListWidth = 640;
constexpr float kMargin = 10;
constexpr float kCaptionGap = 5;
constexpr double kRefreshDelay = 0.5;
constexpr double kRecountDelay = 3;
constexpr double kMaskSeconds = 6;
constexpr int kMaskPriority = -1000;
constexpr int kGuildStorePriority = -300;
constexpr int kStorePopupPriority = -200;
constexpr Color kCaptionColor{255, 235, 0};

// The strip's tabs, from its left.
constexpr Store kTabs[] = {Store::JiShi, Store::TeHui, Store::DianCang, Store::PAY, Store::OtherShops};

// Counts from 1, so DianCang, third in the strip, gives 3. A store that has no tab of its own
// falls back to 1, the market.
int positionOf(Store tab) {
  const auto* found = std::ranges::find(kTabs, tab);
  return found == std::end(kTabs) ? 1 : static_cast<int>(found - std::begin(kTabs)) + 1;
}

struct BagCheck {
  int objectType;
  bool (Package::*hasRoom)(int count) const;
  const char* text;
  route::Bag bag;
  // When set, the player is sent to this card bag screen; when empty, to the ordinary bag.
  std::optional<route::CardBag> cardBag;
};

// The bag that a kind of goods needs a free place in, and the screen that tidies it.
const BagCheck kBagChecks[] = {
    {6, &Package::checkItemBagEnoughSpace, "bag is full,clean up?", {}, std::nullopt},
    {7, &Package::checkEquipBagEnoughSpace, "equip bag is full,clean up?", {}, route::CardBag{true}},
    {8, &Package::checkCardBagEnoughSpace, "card bag is full,clean up?", {}, route::CardBag{false}},
};

// Minutes are not carried into hours: 125 seconds read 02:05, and 3700 read 61:40.
std::string minutesAndSeconds(int64_t seconds) {
  return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

}  // namespace

ShopBaseView::ShopBaseView(const route::Shop& route) : ViewWithEave("ShopBaseView"), _tab(route.store) {
  FrameCache::Instance().addSheet(kSheet);
  setTitleTextureName("#shop-image-paibian.png");
  // These pairs must stay in the order of kTabs, because a tapped tab is looked up there by its
  // index alone.
  setMenuArray({{"#shop-button-nor-jishi.png", "#shop-button-sel-jishi.png"},
                {"#shop-button-nor-tehui.png", "#shop-button-sel-tehui.png"},
                {"#shop-button-nor-diancang.png", "#shop-button-sel-diancang.png"},
                {"#shop-button-nor-chongzhi.png", "#shop-button-sel-chongzhi.png"},
                {"#shop-button-nor-other.png", "#shop-button-sel-other.png"}});
  // The outlets must be bound before anything below can run, as the touch watcher and the signal
  // handlers use them.
  bindLayout();
  listen(Shop::Instance().bought(), &ShopBaseView::updateView);
  listen(Shop::Instance().refreshed(), &ShopBaseView::refreshResult);
  listen(Shop::Instance().stocked(), &ShopBaseView::updateStoreList);
  listen(player().refreshed(), &ShopBaseView::updateRefreshCounts);
  // Rows scrolled under the tab strip or the bottom bar still lie in the list, but not in its area.
  watchTouches(*this, kViewPriority, [this](const Touch& touch) {
    // The point is taken into the container's own coordinates, so the test follows the list when
    // resizeListView moves it. buyItem reads the result later, when a row's button fires.
    const Vec2 point = _listContainer->toLocal(touch.location);
    const Size area = _listContainer->size();
    _validTouch = point.x > 0 && point.y > 0 && point.x < area.width && point.y < area.height;
  });
}

void ShopBaseView::bindLayout() {
  LayoutBinding binding(*this, "ShopBaseViewCCB");
  binding.outlet("listContainer", _listContainer)
      .outlet("node_refresh", _refreshStrip)
      .outlet("label_preRefreshTime", _preRefreshTime)
      .outlet("label_refreshTime", _refreshTime)
      .outlet("label_preRefreshCounts", _preRefreshCounts)
      .outlet("label_refreshCounts", _refreshCounts)
      .outlet("bn_refresh", _refreshButton)
      .on("refreshCallback", this, &ShopBaseView::refreshCallback);
  getListContainer().addChild(Layouts::Instance().load("ShopBaseView.ccbi", binding.requireEveryOutlet()));
}

void ShopBaseView::onEnter() {
  ViewWithEave::onEnter();
  highlightMenuItem(_tab);
  initOutLineLabel();
  _refreshButton->setTouchPriority(kViewPriority);
  setHelpEnabled(false);
  // A tab that may not be entered leaves showView without any change, and the market is opened in
  // its place.
  if (!showView(_tab)) showView(Store::JiShi);
}

void ShopBaseView::initOutLineLabel() {
  for (auto [caption, key] : {std::pair{_preRefreshTime, "shop_free_refresh_time"},
                              std::pair{_preRefreshCounts, "shop_free_refresh_count"}}) {
    // The layout's caption is emptied and serves only as a guide for the outlined label that
    // replaces it.
    caption->setText("");
    auto* outlined = caption->parent()->add<Label>(_tr(key), caption->fontSize(), kCaptionColor);
    outlined->setOutline(colors::kBlack, 2);
    outlined->setAnchor({1, 0.5f});
    // The anchor is the middle of the right edge, so longer translations grow to the left. A
    // caption at x 200 puts that edge at 195.
    outlined->setPosition(caption->position().x - kCaptionGap, caption->position().y);
  }
}

bool ShopBaseView::tabControlOnClick(int index) {
  ViewWithEave::tabControlOnClick(index);
  // The index counts from 0 here, unlike in highlightMenuItem. False tells the caller that the tab
  // was not opened.
  if (index < 0 || index >= std::ssize(kTabs)) return false;
  return showView(kTabs[index]);
}

// The strip counts its tabs from 1 here.
void ShopBaseView::highlightMenuItem(Store tab) { getTabMenu().setItemSelectedByIndex(positionOf(tab)); }

bool ShopBaseView::showView(Store tab) {
  // This check comes before anything is touched, so a refusal leaves the present tab whole.
  if (!Shop::Instance().checkEntryCondition(tab)) return false;
  removePayView();
  _tab = tab;
  // This needs the new _tab, and must run before a list is built, because each table takes its
  // size from the container.
  resizeListView();
  gameData().pushViewType(ViewType::shop, {.value = static_cast<int>(tab)});
  highlightMenuItem(tab);

  if (tab == Store::PAY) {
    // The recharge view covers the canvas itself, so the list is emptied. With _table null, a
    // purchase reply that arrives now finds nothing to redraw.
    _listContainer->removeAllChildren();
    _dataArray.clear();
    _table = nullptr;
    _payView = add<ShopPayView>(getCanvasContentSize());
  } else if (tab == Store::OtherShops) {
    showOtherShops();
  } else {
    if (tab == Store::JiShi) {
      // Opening the market counts as seeing its new stock, so its mark is cleared; the other sale
      // tabs show the mark again if it is set.
      Shop::Instance().setTipsNewData(Store::JiShi, false);
    } else {
      setMenuItemTip(1, Shop::Instance().getTipsFlag(Store::JiShi));
    }
    showSaleList(Shop::Instance().getShopData(tab));
  }
  return true;
}

void ShopBaseView::removePayView() {
  // The pointer is weak, so a recharge view that has already gone is passed over.
  if (ShopPayView* pay = _payView.get()) pay->removeFromParent();
  _payView = nullptr;
}

// Only the market has the refresh strip, and its list gives up room for it. On a canvas 800 high
// with a strip of 100, the market's list is 690 high from y 110, while the other tabs get 790 from
// y 5.
void ShopBaseView::resizeListView() {
  const Size canvas = getCanvasContentSize();
  const bool isMarket = _tab == Store::JiShi;
  _refreshStrip->setVisible(isMarket);
  const float stripHeight = _refreshStrip->size().height;
  _refreshStrip->setPosition((canvas.width - _refreshStrip->size().width) / 2, kMargin);
  if (isMarket) {
    _listContainer->setSize({kListWidth, canvas.height - stripHeight - kMargin});
    _listContainer->setPosition((canvas.width - kListWidth) / 2, stripHeight + kMargin);
  } else {
    _listContainer->setSize({kListWidth, canvas.height - kMargin});
    _listContainer->setPosition((canvas.width - kListWidth) / 2, kMargin / 2);
  }
}

void ShopBaseView::showSaleList(const Cells& cells) {
  // The flag and the data must be in place before the table exists, since its count and fill read
  // them whenever it asks.
  _isOtherShops = false;
  _dataArray = cells;
  _otherShops.clear();
  _listContainer->removeAllChildren();
  auto* table = _listContainer->add<TableView>(_listContainer->size());
  table->setTouchPriority(kListPriority);
  _table = table;
  table->setSource(this, {.count = [this] { return static_cast<int>(_dataArray.size()); },
                          .cellSize = {kListWidth, kRowHeight},
                          .fill = [this](TableCell& cell, int index) { fillRow(cell, index); }});
  setEmptyImgVisible(_dataArray.empty());
  // resizeListView has shown the strip only for the market, so the countdown and the counts are
  // left alone on other tabs.
  if (_refreshStrip->isVisible()) {
    showRefreshTime();
    showRefreshCounts();
  }
}

void ShopBaseView::showOtherShops() {
  _isOtherShops = true;
  _dataArray.clear();
  // Each store is paired with whether it is open to the player. A closed one is still listed, and
  // its row is told so.
  _otherShops = {
      {Store::JingJiChang, bool(gameData().checkSystemOpenCondition(Feature::RankMatch, false))},
      {Store::GongHui, Guild::Instance().getSelfHaveGuild()},
      {Store::Bable, bool(gameData().checkSystemOpenCondition(Feature::Tower, false))},
      // The soul store has its own page on the card soul screen, and opens here as a popup too.
      {Store::Soul, bool(gameData().checkSystemOpenCondition(Feature::CardSoul, false))},
  };
  _listContainer->removeAllChildren();
  auto* table = _listContainer->add<TableView>(_listContainer->size());
  table->setTouchPriority(kListPriority);
  _table = table;
  table->setSource(this, {.count = [this] { return static_cast<int>(_otherShops.size()); },
                          .cellSize = {kListWidth, kRowHeight},
                          .fill = [this](TableCell& cell, int index) { fillRow(cell, index); }});
  setEmptyImgVisible(false);
}

void ShopBaseView::fillRow(TableCell& cell, int index) {
  if (_isOtherShops) {
    // A cell that holds the other kind of row is emptied first, so that the two never lie on top
    // of each other.
    if (cell.content<ShopSaleListItem>()) cell.removeAllChildren();
    auto& row = cell.reuse<ShopTypeItem>();
    row.setTag(kRowTag);
    row.setIdx(index);
    row.setData(_otherShops[index]);
    row.setDelegate(this);
    row.setPriority(kListPriority);
    // This comes last, once the row has its index, data, delegate and priority.
    row.updateInfos();
    return;
  }
  if (cell.content<ShopTypeItem>()) cell.removeAllChildren();
  auto& row = cell.reuse<ShopSaleListItem>();
  row.setTag(kRowTag);
  row.setIdx(index);
  row.setData(_dataArray[index]);
  row.setDelegate(this);
  row.setPriority(kListPriority);
  row.updateInfos();
}

// Purchases

void ShopBaseView::buyItem(const std::shared_ptr<ShopItem>& cell, int row) {
  // A tap on a row scrolled out of the list's area ends here.
  if (!_validTouch || !cell) return;
  // Bag space is settled before the purchase limits, so a player with a full bag is asked to tidy
  // it first.
  if (!checkBagSpace(cell->getObjectType())) return;
  const BuyLimits limits = BuyLimits::of(*cell);
  if (limits.waitsForVip()) {
    return prompts().ask({.text = _tr("add_buy_counts_after_vip_up"),
                          .onConfirm = {this, [] { navigator().go(route::VipPrivileges{}); }},
                          .confirmNormalFrame = "goumai.png",
                          .confirmPressedFrame = "goumai1.png"});
  }
  // Remembered for updateView, which redraws this row when the reply arrives. Purchases stopped by
  // the checks above do not change it.
  _listIdx = row;
  // Only DianCang goods without a limit let the player enter a number, capped at what the coins
  // and money in hand can pay for. Everything else is bought one at a time.
  if (_tab == Store::DianCang && limits.limit <= 0) {
    const auto icon = cell->getCurrencyType() == CurrencyType::Coin ? PopupView::PriceIcon::Coin
                                                                    : PopupView::PriceIcon::Money;
    ModalPopup::open<InputPopup>(
        PopupType::INPUT_NUMBER_BUY, cell->getName(), cell->getDiscountPrice(),
        mostAffordable(*cell, player().getCoin(), player().getMoney()),
        base::Callback<void(int)>{this, [cell](int count) { Shop::Instance().reqBuyItem(*cell, count); }},
        icon);
    return;
  }
  Shop::Instance().reqBuyItem(*cell, 1);
}

bool ShopBaseView::checkBagSpace(int objectType) {
  const BagCheck* check = std::ranges::find(kBagChecks, objectType, &BagCheck::objectType);
  // Kinds of goods that are not in the table need no check. For the others, the member function
  // stored in the entry is asked whether one more piece fits.
  if (check == std::end(kBagChecks) || (package().*check->hasRoom)(1)) return true;
  const std::optional<route::CardBag> cardBag = check->cardBag;
  prompts().ask({.text = _tr(check->text),
                 .onConfirm = {this,
                               [cardBag] {
                                 if (cardBag) {
                                   navigator().go(*cardBag);
                                 } else {
                                   navigator().go(route::Bag{});
                                 }
                               }},
                 .confirmNormalFrame = "button-nor-zhengli.png",
                 .confirmPressedFrame = "button-sel-zhengli.png"});
  // The purchase stops whatever the player answers; after tidying the bag, the goods must be
  // tapped again.
  return false;
}

// A reply may come after the list has changed under it: only a row that is still there is redrawn.
void ShopBaseView::updateView(const proto::PlayerBuyFormStoreResultS2C& reply) {
  // The row comes from the last buyItem, not from the reply, so nothing is redrawn before a first
  // purchase or while the other stores are listed.
  if (reply.error() != reply.NO_ERROR_CODE || !_listIdx || _isOtherShops) return;
  TableView* table = _table.get();
  if (!table || *_listIdx >= table->cellCount() || *_listIdx >= std::ssize(_dataArray)) return;
  table->updateCell(*_listIdx);
}

void ShopBaseView::updateStoreList() {
  // On another tab nothing is lost by stopping here: the new-stock mark stays set, and showView
  // fetches the market's goods when it is opened.
  if (_tab != Store::JiShi) return;
  Shop::Instance().setTipsNewData(Store::JiShi, false);
  showSaleList(Shop::Instance().getShopData(Store::JiShi));
}

void ShopBaseView::gotoOtherShop(Store store) {
  StorePopup* popup = StorePopup::find();
  if (!popup) return prompts().toast(_tr("feature_not_open"));
  // The guild store's popup is opened at -300 and the others at -200.
  popup->open(store, store == Store::GongHui ? kGuildStorePriority : kStorePopupPriority,
              /*showsBarsOnExit=*/true);
}

// The market's refresh

void ShopBaseView::refreshCallback() {
  if (_tab != Store::JiShi) return;
  Shop& shop = Shop::Instance();
  // A free refresh is sent without asking. With 3 free and 2 used it goes straight out; with all 3
  // used the player is asked to pay.
  if (shop.getTotalFreeRefreshCount(Store::JiShi) > shop.getUsedFreeRefreshCount(Store::JiShi))
    return sendRefresh(false);
  // The cost is read once and carried into the confirmation, so the money is checked against the
  // very price the player saw.
  const int64_t cost = shop.getPayRefreshCost(Store::JiShi);
  prompts().ask({.text = _tr("ask_pay%{coin}to_refresh", {{"coin", cost}}),
                 .onConfirm = {this, [this, cost] { payForRefresh(cost); }}});
}

void ShopBaseView::payForRefresh(int64_t cost) {
  // Having exactly the cost is enough. With less, nothing is sent and the player is offered the
  // recharge tab instead.
  if (player().getMoney() >= cost) return sendRefresh(true);
  prompts().ask({.text = _tr("not_enough_money_to_refresh"), .onConfirm = {this, [this] {
                                                                             if (showView(Store::PAY))
                                                                               highlightMenuItem(Store::PAY);
                                                                           }}});
}

void ShopBaseView::sendRefresh(bool useMoney) {
  Shop::Instance().reqRefresh(Store::JiShi, useMoney);
  // Marks the coming reply as one this view asked for; refreshResult ignores any other.
  _refreshPending = true;
  addMaskLayer();
}

void ShopBaseView::refreshResult(const proto::PlayerRefreshStoreResultS2C& reply) {
  // The mask gives up after a while, but a reply that comes later still brings the new stock.
  if (!_refreshPending) return;
  _refreshPending = false;
  removeMaskLayer();
  if (reply.error() != reply.NO_ERROR_CODE)
    return Shop::Instance().handleErrorCode(reply.Error_Name(reply.error()));
  // The redraw waits half a second, in which the player may change tabs; updateStoreList checks
  // the tab again and then does nothing.
  scheduleOnce(kRefreshDelay, [this] { updateStoreList(); });
}

void ShopBaseView::addMaskLayer() {
  // An earlier mask goes first, along with its timer, which would otherwise lift the new mask too
  // soon.
  removeMaskLayer();
  _maskLayer = add<Mask>(MaskOptions{.opacity = 0, .priority = kMaskPriority});
  // If no reply comes, the unseen mask lifts by itself after six seconds instead of blocking the
  // screen for good. The pending flag stays set.
  _maskTimer = scheduleOnce(kMaskSeconds, [this] { removeMaskLayer(); });
}

void ShopBaseView::removeMaskLayer() {
  _maskLayer.remove();
  _maskLayer = {};
  _maskTimer.cancel();
}

void ShopBaseView::showRefreshTime() {
  // Both showing the list again and a new stock lead here, and two running timers would count the
  // same seconds down twice as fast.
  _refreshTimer.cancel();
  _leftSec = _tab == Store::JiShi ? Shop::Instance().getLeftRefreshTime(Store::JiShi) : 0;
  _refreshTime->setText(minutesAndSeconds(std::max<int64_t>(_leftSec, 0)));
  if (_leftSec <= 0) return;
  // The countdown runs on its own from the value read above: 65 shows as 01:05, a second later as
  // 01:04. It stops at zero, and the next call reads the time from the model again.
  _refreshTimer = schedule(1, [this] {
    --_leftSec;
    _refreshTime->setText(minutesAndSeconds(std::max<int64_t>(_leftSec, 0)));
    if (_leftSec <= 0) _refreshTimer.cancel();
  });
}

// The button stays live while a free refresh is left, or a paid one within the day's limit.
void ShopBaseView::showRefreshCounts() {
  if (_tab != Store::JiShi) return;
  const Shop& shop = Shop::Instance();
  const int free = shop.getTotalFreeRefreshCount(Store::JiShi);
  const int usedFree = shop.getUsedFreeRefreshCount(Store::JiShi);
  // Shows what is left out of the total: 3 free with 1 used reads 2/3. Should more be used than
  // are free, the first number stays at 0.
  _refreshCounts->setText(fmt::format("{}/{}", std::max(0, free - usedFree), free));
  _refreshButton->setEnabled(shop.hasRefreshLeft(Store::JiShi));
}

void ShopBaseView::updateRefreshCounts() {
  // Player data changes trigger this on every tab, and the recount follows three seconds later. By
  // then another tab may be open, in which case showRefreshCounts returns at once.
  scheduleOnce(kRecountDelay, [this] { showRefreshCounts(); });
}

}  // namespace client
