#include "client/view/shop/PayListItemView.h"

#include <fmt/format.h>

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

// The gold pack's own tile: the money icon, which stands beside amounts all over the game, is too small to
// fill the pack's slot.
constexpr const char* kGoldPicture = "#shop_pay_gold.png";
constexpr int kVipCardPicture = 3050033;
constexpr float kTipsWidth = 150;
constexpr float kPictureWidth = 89;
constexpr int kTouchPriority = -1;
constexpr Color kVipCaptionColor{255, 240, 0};

}  // namespace

PayListItemView::PayListItemView(int index) : Node(kSize), _index(index) {
  LayoutBinding binding(*this, "payListItemViewCCB");
  binding.outlet("sprSaleItem", _picture)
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
                            if (_listContainer)
                              _isValidTouch = _listContainer->containsWorldPoint(touch.location);
                            return !_isValidTouch;
                          }});
}

void PayListItemView::setPayListItemData(std::shared_ptr<Commodity> goods) {
  _itemdata = std::move(goods);
  if (!_itemdata) return;
  const Commodity& entry = *_itemdata;
  _moneyCost->setText(fmt::format("{:.2f}", entry.price()));
  _tips->setBox({kTipsWidth, 0});
  _tips->setText(_tr("first_pay_reward"));
  if (entry.alreadyBuyCount.value_or(0) >= 1)
    _tips->setText(entry.point > 0 ? _tr("complimentary%{num}", {{"num", entry.point}}) : "");

  Res res{make<Sprite>(kGoldPicture)};
  _vipTips->setVisible(false);
  if (entry.goodsType == Commodity::kGoldPack) {
    _name->setText(_tr("gold"));
    _desc->setText(_tr("%{num}gold", {{"num", entry.count}}));
  } else if (entry.goodsType == Commodity::kVipCard) {
    _name->setText(_tr("VIP"));
    _desc->setText(_tr("%{num}vip", {{"num", entry.count}}));
    res = _res(kVipCardPicture);
    showVipTime();
  }
  _moneyType->setText(entry.type == "point" ? " " + _tr("point") : entry.type);

  if (res) {
    const Vec2 place = _picture->position();
    Node& holder = *_picture->parent();
    _picture->removeFromParent();
    Node* shown = res.showIn(holder, place);
    if (shown) shown->setName("sprSaleItem");
    if (shown && shown->size().width > kPictureWidth) shown->setScale(kPictureWidth / shown->size().width);
    _picture = dynamic_cast<Sprite*>(shown);
  }
}

// The card's caption takes the tips' place, and the tips say how long the VIP time lasts.
void PayListItemView::showVipTime() {
  _vipTips->setVisible(true);
  _vipTips->setText("");
  if (!_vipCaption) {
    _vipCaption =
        _vipTips->parent()->add<Label>(_tr("enable_get_vip"), _vipTips->fontSize(), kVipCaptionColor);
    _vipCaption->setOutline(colors::kBlack, 2);
    _vipCaption->setAnchor({0, 0.5f});
    _vipCaption->setPosition(_vipTips->position());
  }
  const int64_t left = Clock::Instance().DiffWithServerTime(player().getVipEndTime());
  _tips->setVisible(left > 0);
  if (left <= 0) return;
  const int64_t days = left > base::kDay ? base::ceilDiv(left, base::kDay) : 1;
  _tips->setText(_tr("left time") + _tr("day %{count}", {{"count", days}}));
}

void PayListItemView::onClickPurchase() {
  _playSnd(SFX_CLICK);
  if (!_isValidTouch || !_itemdata) return;
  _touched(_index);
  Pay::Instance().purchase(*_itemdata, Pay::Instance().getPayPram4GashChannel());
}

}  // namespace client
