/*
 * Lays out one refreshing store page and leaves its list, refresh and buying to a `StoreShelf`.
 * The constructor binds the layout first, then builds the shelf on the bound nodes. The first
 * `onEnter` sizes the areas, sets the captions and has the shelf build its list; later entries
 * skip that work. The banner and source button belong to the soul store, the closing countdown to
 * the VIP store. The host is held weakly, so each use allows for its absence.
 */
#include "client/view/store/CardSoulShopView.h"

#include "client/config/SoundFiles.h"
#include "client/manager/SoundManager.h"
#include "client/model/shop/Shop.h"
#include "client/model/store/StoreRules.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/ItemSourceView.h"
#include "client/view/store/CardSoulShopHost.h"
#include "client/view/store/OutlinedCaption.h"
#include "client/view/store/StoreShelf.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBarPriority = 0;
constexpr int kListPriority = 1;
constexpr int kRowPriority = 2;
// Height and width repeat `CardSoulShopListItem::kSize` (640 by 202) and must change together with
// it.
constexpr float kRowHeight = 202;
constexpr float kListWidth = 640;
constexpr float kListMargin = 5;
// The card soul's own line among the things that are to be had somewhere.
constexpr int kCardSoulId = 20;

}  // namespace

CardSoulShopView::CardSoulShopView(ShopCurViewType store, base::Weak<CardSoulShopHost> host)
    : BaseView("CardSoulShopView"), _store(store), _host(std::move(host)) {
  // Must come before the shelf is made, because `Parts` takes the node pointers that this call
  // fills in.
  bindLayout();
  // The two road lambdas copy this weak reference, so they neither keep the host alive nor reach
  // through the page; once the host is gone they do nothing.
  const base::Weak<CardSoulShopHost> roads = _host;
  _shelf = std::make_unique<StoreShelf>(
      *this, store, StoreShelf::Parts{_list, _leftTime, _leftCounts, _refresh},
      StoreShelf::Style{.rowHeight = kRowHeight, .listPriority = kListPriority, .rowPriority = kRowPriority},
      StoreShelf::Roads{.toRecharge =
                            [roads] {
                              if (roads) roads->gotoPayView();
                            },
                        .toItemBag =
                            [roads] {
                              if (roads) roads->goToItemView();
                            }});
}

// Defined here, where `StoreShelf` is a complete type that the `unique_ptr` can delete.
CardSoulShopView::~CardSoulShopView() = default;

void CardSoulShopView::bindLayout() {
  LayoutBinding binding(*this, "CardSoulShopViewCCB");
  binding.outlet("node_list", _list)
      .outlet("node_refresh", _refreshBar)
      .outlet("sprite_banner", _banner)
      .outlet("label_preLeftTime", _preLeftTime)
      .outlet("label_leftTime", _leftTime)
      .outlet("label_preLeftCounts", _preLeftCounts)
      .outlet("label_leftCounts", _leftCounts)
      .outlet("label_preCloseTime", _preCloseTime)
      .outlet("label_closeTime", _closeTime)
      .outlet("bn_refresh", _refresh)
      .outlet("bn_source", _source)
      .on("refreshCallback",
          [this] {
            // `_shelf` is still null when this handler is bound, which is fine because it is read
            // only on a tap.
            _playSnd(SFX_CLICK);
            _shelf->refreshCallback();
          })
      .on("sourceCallback", this, &CardSoulShopView::sourceCallback);
  addChild(Layouts::Instance().load("CardSoulShopView.ccbi", binding.requireEveryOutlet()));
}

// The host's back stack and tabs may take the page off and on again: it is laid out once.
void CardSoulShopView::onEnter() {
  BaseView::onEnter();
  if (std::exchange(_hasOpened, true)) return;
  _refresh->setTouchPriority(kBarPriority);
  _source->setTouchPriority(kBarPriority);
  placeAreas();
  Shop::Instance().setTipsNewData(_store, false);
  outlineCaption(*_preLeftTime, "shop_free_refresh_time");
  outlineCaption(*_preLeftCounts, "shop_free_refresh_count");
  const bool isVip = _store == ShopCurViewType::VIP;
  _preCloseTime->setVisible(isVip);
  _closeTime->setVisible(isVip);
  if (isVip) {
    outlineCaption(*_preCloseTime, "left_close_time");
    startCloseCountdown();
  }
  // Comes after `placeAreas`, so that the shelf builds its rows in a list node that already has
  // its final size.
  _shelf->buildList();
}

// The bar stands on the bottom menu, the list on the bar, and the soul store's banner on the list.
void CardSoulShopView::placeAreas() {
  // Without a host the page keeps its own size.
  const Size area = _host ? _host->getListViewSize() : size();
  setSize(area);
  const bool isSoul = _store == ShopCurViewType::Soul;
  _banner->setVisible(isSoul);
  _source->setVisible(isSoul);
  const float barHeight = _refreshBar->size().height;
  _refreshBar->setPosition((area.width - _refreshBar->size().width) / 2, 0);
  const float bannerHeight = isSoul ? _banner->size().height : 0;
  // For a soul store 900 high with a bar of 100 and a banner of 150, the list gets 900 - 100 - 5 -
  // 150 = 645. It reaches from 100 to 745, the banner is centred at 820 and ends at 895, and the
  // margin of 5 stays free at the top. In other stores the banner counts as 0 and the list takes
  // its room.
  const float listHeight = area.height - barHeight - kListMargin - bannerHeight;
  _list->setSize({kListWidth, listHeight});
  _list->setPosition((area.width - kListWidth) / 2, barHeight);
  _banner->setPosition(area.width / 2, barHeight + listHeight + bannerHeight / 2);
}

void CardSoulShopView::startCloseCountdown() {
  _closeSeconds = Shop::Instance().checkShopOpen(_store).secondsToClose;
  _closeTime->setText(store_rules::timeText(_closeSeconds));
  // A store already at its end shows its time once and starts no timer.
  if (_closeSeconds <= 0) return;
  _closeCountdown = schedule(1, [this] {
    --_closeSeconds;
    _closeTime->setText(store_rules::timeText(_closeSeconds));
    // The text is written before the check, so the final 0 is shown: from 2 the label goes to 1,
    // then 0, and the countdown stops there.
    if (_closeSeconds <= 0) _closeCountdown.cancel();
  });
}

// On the host's screen, which the page's frame would clip; it leaves with that screen.
void CardSoulShopView::sourceCallback() {
  _playSnd(SFX_CLICK);
  // With no current view the page itself takes the popup. The cast gives both branches the type
  // `Node&`.
  Node* screen = runningScene().getCurrentView();
  (screen ? *screen : static_cast<Node&>(*this)).add<ItemSourceView>(kCardSoulId);
}

}  // namespace client
