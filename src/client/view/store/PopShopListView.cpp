/*
 * Builds the popup around a StoreShelf: the layout supplies the widgets, the shelf fills and runs
 * them, and the popup adds the title, the owned currency and the hiding of the screen's bars. The
 * constructor binds the layout and makes the shelf, while the stock is built on the first enter.
 * Taps on refresh go to the shelf, and the shelf calls back when a purchase succeeds or the player
 * chooses to leave for recharge or the bag.
 */
#include "client/view/store/PopShopListView.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/player/Player.h"
#include "client/model/shop/Shop.h"
#include "client/model/store/StoreRules.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/store/OutlinedCaption.h"
#include "client/view/store/StoreShelf.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
using Store = ShopCurViewType;
namespace {

constexpr float kRowHeight = 186;
constexpr float kRowScale = 0.92f;

struct Looks {
  Store store;
  const char* title;
  const char* currency;
};

constexpr Looks kLooks[] = {
    {Store::JingJiChang, "cardSoul/title_jingjichang.png", "currency_jingjichang.png"},
    {Store::GongHui, "cardSoul/title_gonghui.png", "currency_gonghui.png"},
    {Store::Bable, "cardSoul/title_tongtian.png", "currency_bable.png"},
    {Store::Soul, "cardSoul/title_soul.png", "currency_soul.png"},
};

int64_t ownedCurrency(Store store) {
  switch (store_rules::currencyOfStore(store)) {
    case CurrencyType::RankPoint: return player().getRankPoint();
    case CurrencyType::GuildPoint: return player().getGuildPoint();
    case CurrencyType::Bable: return player().getBablePoint();
    // Currencies without a case of their own show the card souls.
    default: return player().getCardSoul();
  }
}

void goToItemBag() { navigator().go(route::Bag{}); }
void goToRecharge() { navigator().go(route::Shop{Store::PAY}); }

}  // namespace

// The backdrop lies behind the list and rows, and swallows what they leave.
PopShopListView::PopShopListView(Store store, int priority)
    : ModalPopup("PopShopListView", priority + 3), _store(store), _priority(priority) {
  bindLayout();
  // With the default priority of -200 the two buttons take -200, the list -199, the rows -198 and
  // the popup itself -197; the lower number is asked first.
  _close->setTouchPriority(priority);
  _refresh->setTouchPriority(priority);
  // The parts are copied as plain pointers, so bindLayout() has to run first; before it these
  // outlets are still null.
  _shelf = std::make_unique<StoreShelf>(*this, store,
                                        StoreShelf::Parts{_list, _refreshTime, _refreshCounts, _refresh},
                                        StoreShelf::Style{.rowHeight = kRowHeight,
                                                          .rowScale = kRowScale,
                                                          .listPriority = priority + 1,
                                                          .rowPriority = priority + 2},
                                        StoreShelf::Roads{.toRecharge = [this] { leaveFor(goToRecharge); },
                                                          .toItemBag = [this] { leaveFor(goToItemBag); },
                                                          .afterPurchase = [this] { showOwnedCurrency(); }});
}

PopShopListView::~PopShopListView() = default;

void PopShopListView::bindLayout() {
  LayoutBinding binding(*this);
  binding.outlet("node_list", _list)
      .outlet("node_title", _title)
      .outlet("node_refresh", _refreshBar)
      .outlet("bn_close", _close)
      .outlet("bn_refresh", _refresh)
      .outlet("label_preLeft", _preLeft)
      .outlet("label_currencyCount", _currencyCount)
      .outlet("label_preRefreshTime", _preRefreshTime)
      .outlet("label_refreshTime", _refreshTime)
      .outlet("label_preRefreshCounts", _preRefreshCounts)
      .outlet("label_refreshCounts", _refreshCounts)
      .outlet("sprite_currency", _currency)
      .on("closeCallback",
          [this] {
            _playSnd(SFX_CLICK_BACK);
            close();
          })
      .on("refreshCallback", [this] {
        _playSnd(SFX_CLICK);
        _shelf->refreshCallback();
      });
  loadLayout(binding, "board");
}

void PopShopListView::onEnter() {
  ModalPopup::onEnter();
  // The view may enter more than once. Entering again stops here, as outlineCaption() would lay a
  // second label over the first and the list would be built anew.
  if (std::exchange(_hasOpened, true)) return;
  _refreshBar->setVisible(_store != Store::Bable);
  _preLeft->setText(_tr(Strings::FASTBUG_HIT_HAVE));
  const Looks* looks = std::ranges::find(kLooks, _store, &Looks::store);
  // A store with no row in kLooks keeps the title and icon that the layout came with.
  if (looks != std::end(kLooks)) {
    _title->removeAllChildren();
    _title->add<Sprite>(looks->title);
    _currency->setFrame(FrameCache::Instance().frame(looks->currency));
  }
  showOwnedCurrency();
  runningScene().setTopVisible(false);
  runningScene().setBottomVisible(false);
  outlineCaption(*_preRefreshTime, "shop_free_refresh_time");
  outlineCaption(*_preRefreshCounts, "shop_free_refresh_count");
  _shelf->buildList();
}

// Closed by its button or removed by its opener alike.
void PopShopListView::onExit() {
  ModalPopup::onExit();
  // The bars come back unless the opener declined them; find() is asked first because there may be
  // no such scene left while the popup goes.
  if (!_barVisible || !SceneWithTopBottom::find()) return;
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
}

void PopShopListView::showOwnedCurrency() { _currencyCount->setText(std::to_string(ownedCurrency(_store))); }

void PopShopListView::leaveFor(void (*go)()) {
  // The function passed in is a plain pointer with no captures, so it needs nothing of the popup
  // once that is closed.
  close();
  go();
}

}  // namespace client
