/*
 * Draws one row of the recharge list from a commodity and turns a tap on its button into a
 * purchase. The constructor loads the layout and starts listening to touches; setPayListItemData
 * then writes the texts, swaps the picture, and leaves the VIP card's extra lines to showVipTime.
 * When a touch begins, a flag shared by all rows records whether it lies inside the list, and
 * onClickPurchase reads that flag when the button fires.
 */
#include "client/view/shop/PayListItemView.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Date.h"
#include "client/common/Clock.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/player/Player.h"
#include "client/model/recharge/Commodity.h"
#include "client/model/recharge/Pay.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kGoldPicture = 3050049;
constexpr int kVipCardPicture = 3050033;
constexpr float kTipsWidth = 150;
constexpr float kPictureWidth = 89;
// How much of its ground the money picture fills, as the VIP card's medal fills its tile.
constexpr float kGoldShareOfGround = 0.75f;
constexpr int kTouchPriority = -1;
constexpr Color kVipCaptionColor{255, 240, 0};

}  // namespace

PayListItemView::PayListItemView(int index) : Node(kSize), _index(index) {
  LayoutBinding binding(*this, "payListItemViewCCB");
  binding.outlet("sprSaleItem", _picture)
      .outlet("goldGround", _goldGround)
      .outlet("moneyTypeIcon", _moneyTypeIcon)
      .outlet("lblName", _name)
      .outlet("moneyType", _moneyType)
      .outlet("moneyCost", _moneyCost)
      .outlet("lblDesc", _desc)
      .outlet("vipTips", _vipTips)
      .outlet("tips", _tips)
      .on("onClickPurchase", this, &PayListItemView::onClickPurchase);
  addChild(Layouts::Instance().load("payListItemView.ccbi", binding.requireEveryOutlet()));
  // A touch that begins outside the list is the row's, so that no button beneath it hears it.
  listenToTouches(*this, {.priority = kTouchPriority, .swallows = true, .began = [this](const Touch& touch) {
                            // Until setContainer has been called the flag keeps its last value,
                            // which starts as true, so the touch passes on to the buttons.
                            if (_listContainer)
                              _isValidTouch = _listContainer->containsWorldPoint(touch.location);
                            return !_isValidTouch;
                          }});
}

void PayListItemView::setPayListItemData(std::shared_ptr<Commodity> goods) {
  _itemdata = std::move(goods);
  // Null goods leave the widgets as they were, and onClickPurchase then buys nothing.
  if (!_itemdata) return;
  const Commodity& entry = *_itemdata;
  _moneyCost->setText(fmt::format("{:.2f}", entry.price()));
  _tips->setBox({kTipsWidth, 0});
  _tips->setText(_tr("first_pay_reward"));
  // A missing purchase count is taken as zero, so the first-purchase text stands. From the first
  // purchase on, the tips name the bonus points, or go blank when the goods carry none.
  if (entry.alreadyBuyCount.value_or(0) >= 1)
    _tips->setText(entry.point > 0 ? _tr("complimentary%{num}", {{"num", entry.point}}) : "");

  int picture = kGoldPicture;
  _vipTips->setVisible(false);
  // The money picture is drawn to stand beside amounts, so a gold pack shows it on a ground that fills the
  // slot instead of alone in the empty slot.
  _goldGround->setVisible(entry.goodsType != Commodity::kVipCard);
  if (entry.goodsType == Commodity::kGoldPack) {
    _name->setText(_tr("gold"));
    _desc->setText(_tr("%{num}gold", {{"num", entry.count}}));
  } else if (entry.goodsType == Commodity::kVipCard) {
    _name->setText(_tr("VIP"));
    _desc->setText(_tr("%{num}vip", {{"num", entry.count}}));
    picture = kVipCardPicture;
    // This must come after the tips were written above, because it hides them or replaces their
    // text.
    showVipTime();
  }
  _moneyType->setText(entry.type == "point" ? " " + _tr("point") : entry.type);

  if (const Res res = _res(picture)) {
    // Place and parent are read before the old sprite is removed, since the new picture takes over
    // both. If the resource is not found, the old picture simply stays.
    const Vec2 place = _picture->position();
    Node& holder = *_picture->parent();
    _picture->removeFromParent();
    Node* shown = res.showIn(holder, place);
    if (shown) shown->setName("sprSaleItem");
    if (shown && _goldGround->isVisible() && shown->size().width > 0)
      shown->setScale(std::min(kPictureWidth, kGoldShareOfGround * _goldGround->size().width) /
                      shown->size().width);
    if (shown && shown->size().width > kPictureWidth) shown->setScale(kPictureWidth / shown->size().width);
    _picture = dynamic_cast<Sprite*>(shown);
  }
}

// The card's caption takes the tips' place, and the tips say how long the VIP time lasts.
void PayListItemView::showVipTime() {
  _vipTips->setVisible(true);
  // The layout's label is blanked but kept, because it lends the caption its parent, font size and
  // position. The caption is made only once, so filling the row again does not stack a second one
  // on it.
  _vipTips->setText("");
  if (!_vipCaption) {
    _vipCaption =
        _vipTips->parent()->add<Label>(_tr("enable_get_vip"), _vipTips->fontSize(), kVipCaptionColor);
    _vipCaption->setOutline(colors::kBlack, 2);
    _vipCaption->setAnchor({0, 0.5f});
    _vipCaption->setPosition(_vipTips->position());
  }
  // Positive while VIP time is still to run. Otherwise the tips are hidden and no text is built.
  const int64_t left = Clock::Instance().DiffWithServerTime(player().getVipEndTime());
  _tips->setVisible(left > 0);
  if (left <= 0) return;
  // Part of a day counts as a whole one: a day and a half left reads as 2, and anything up to one
  // day reads as 1.
  const int64_t days = left > base::kDay ? base::ceilDiv(left, base::kDay) : 1;
  _tips->setText(_tr("left time") + _tr("day %{count}", {{"count", days}}));
}

void PayListItemView::onClickPurchase() {
  _playSnd(SFX_CLICK);
  // The click sound has already played by now, even for a tap that is dropped here because it
  // began outside the list or the row has no goods.
  if (!_isValidTouch || !_itemdata) return;
  // The listener learns the row before the purchase starts.
  _touched(_index);
  Pay::Instance().purchase(*_itemdata, Pay::Instance().getPayPram4GashChannel());
}

}  // namespace client
