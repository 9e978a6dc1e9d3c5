/*
 * Draws one store cell from a ShopItem and hands a tap on its buy button to the shop view. The
 * owner sets the goods, the row and the delegate, then calls updateInfos, since the setters for
 * these store values without drawing. The purchase itself is left to ShopBaseView::buyItem.
 */
#include "client/view/shop/ShopSaleListItem.h"

#include <fmt/format.h>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/shop/BuyLimits.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/shop/ShopBaseView.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kDescWidth = 144;

}  // namespace

ShopSaleListItem::ShopSaleListItem() : Node(kSize) {
  LayoutBinding binding(*this, "ShopSaleListItemCCB");
  binding.outlet("node_icon", _icon)
      .outlet("node_discount", _discount)
      .outlet("node_realPrice", _realPrice)
      .outlet("sprite_discount", _discountBadge)
      .outlet("sprYuanBao1", _currency1)
      .outlet("sprYuanBao2", _currency2)
      .outlet("sprYuanBao3", _currency3)
      .outlet("lblName", _name)
      .outlet("lblPrice", _price)
      .outlet("lblPriceDiscount", _priceDiscount)
      .outlet("label_realPrice", _realPriceLabel)
      .outlet("lblDesc", _desc)
      .outlet("label_buyLimit", _buyLimit)
      .outlet("bn_buy", _buy)
      .on("onClickPurchase", this, &ShopSaleListItem::onClickPurchase);
  // The outlets are used without null checks later on, so the layout must supply each of them.
  // Loading also has to precede setPriority, which reaches through _buy.
  addChild(Layouts::Instance().load("ShopSaleListItem.ccbi", binding.requireEveryOutlet()));
  setPriority(_priority);
}

void ShopSaleListItem::setPriority(int priority) {
  _priority = priority;
  _buy->setTouchPriority(priority);
}

void ShopSaleListItem::updateInfos() {
  // Without goods the cell keeps whatever it showed before.
  if (!_shopItem) return;
  const ShopItem& cell = *_shopItem;
  _name->setText(cell.getName());
  _desc->setText(cell.getDesc());
  _desc->setBox({kDescWidth, 0});

  // updateInfos may run again on the same cell, and without this the icons would stack.
  _icon->removeAllChildren();
  _icon->addChild(getItemSprite(Reward{cell.getObjectType(), cell.getConfigId(), cell.getItemCount()},
                                {.showCount = true}));

  const BuyLimits limits = BuyLimits::of(cell);
  _buy->setEnabled(limits.allowsTap());
  // The market never shows a limit, and in other stores a limit of 0 hides the label. With 2 left
  // of 5 the text ends in "2/5".
  const bool showsLimit = cell.getStoreType() != ShopCurViewType::JiShi && limits.limit > 0;
  _buyLimit->setVisible(showsLimit);
  if (showsLimit) _buyLimit->setText(_tr("shop_buy_limit") + fmt::format("{}/{}", limits.left, limits.limit));

  const SpriteFrame currency = FrameCache::Instance().frame(
      cell.getCurrencyType() == CurrencyType::Coin ? "shop_coins.png" : "shop_yuanbao.png");
  const bool isDiscount = cell.getIsDiscount();
  // Just one of the two price groups is visible, so only its labels and currency pictures are set.
  // The single price shown without a discount also comes from getDiscountPrice().
  _realPrice->setVisible(!isDiscount);
  _discount->setVisible(isDiscount);
  _discountBadge->setVisible(isDiscount);
  if (isDiscount) {
    _price->setText(std::to_string(cell.getPrice()));
    _priceDiscount->setText(std::to_string(cell.getDiscountPrice()));
    _currency1->setFrame(currency);
    _currency2->setFrame(currency);
  } else {
    _realPriceLabel->setText(std::to_string(cell.getDiscountPrice()));
    _currency3->setFrame(currency);
  }
}

void ShopSaleListItem::onClickPurchase() {
  _playSnd(SFX_CLICK);
  // If the shop view is already gone, the tap ends with the sound.
  if (ShopBaseView* view = _delegate.get()) view->buyItem(_shopItem, _idx);
}

}  // namespace client
