/*
 * Runs a dialog for one item as a chain of requests and replies. `open` gives the dialog its
 * callbacks, and the dialog's entering runs `begin`, which fills it in and starts listening to the
 * shop and the item use. Buying sends a request; its reply refreshes the dialog and goes straight
 * on to `use`, whose reply shows the gains and closes the dialog. The methods that touch the
 * dialog go through `_dialog`, so they may run only after `begin` has set it.
 */
#include "client/view/component/popup/QuickPurchase.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/ItemLook.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemUse.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/shop/Shop.h"
#include "client/model/shop/ShopItem.h"
#include "client/view/component/popup/Common.h"
#include "client/view/component/popup/MessageBoxHelp.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "config/item.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/bag.pb.h"
#include "protocol/shop.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr Color kEnough{0, 243, 45};
constexpr Color kLacking = colors::kRed;
// Without the use button, the price and the buy button move to the middle.
constexpr float kBuffPriceShift = 100;
constexpr float kBuffButtonShift = 125;
constexpr int kRarityFrameZ = 2;
constexpr double kSuccessToastDelay = 0.85;

void showGains(const GainedItems& gains) {
  if (gains.size() == 1) prompts().floatGain(gains.front(), 0, 0);
  if (gains.size() > 1) prompts().showRewards(gains);
}

// It counts the possible sweeps again, with the new stamina.
void resetSweepPopup() { Scenario::Instance().sweepsReset().emit(); }

}  // namespace

void QuickPurchase::open(std::shared_ptr<ShopItem> item) {
  using MessageBoxHelp::bindStringTTF;
  // The callbacks are made from the plain `owner`, so this local keeps the object alive until the
  // dialog has it as a child.
  const auto purchase = make<QuickPurchase>(std::move(item));
  QuickPurchase* owner = purchase.get();

  MessageBox::Members members{
      {"lbl_hit", bindStringTTF(owner->hint())},
      {"lbl_hit_sum", bindStringTTF(owner->isBuff() ? "" : _tr(Strings::FASTBUG_HIT_HAVE))}};
  MessageBox::Events events{
      .event_NOMB_ENTER = {owner, &QuickPurchase::begin},
      .further = {{"event_buy", {owner, &QuickPurchase::buy}}, {"event_use", {owner, &QuickPurchase::use}}}};
  MessageBox::showCommonFastBuy(std::move(members), std::move(events)).addChild(purchase);
}

bool QuickPurchase::isBuff() const { return _item->getConfigId() == ShopItem::ExpeditionBuffer; }

std::string QuickPurchase::hint() const {
  if (_item->getConfigId() == ShopItem::Spirit) return _tr(Strings::FASTBUY_HIT_SPRITE);
  if (_item->getConfigId() == ShopItem::Token) return _tr(Strings::FASTBUY_HIT_TOKEN);
  return _tr("ask_fast_buy_item%{name}", {{"name", _item->getName()}});
}

void QuickPurchase::begin(MessageBox& dialog) {
  _dialog = &dialog;
  if (isBuff()) arrangeForBuff();
  showIcon();
  refresh();
  Shop::Instance().bought().connect(this, &QuickPurchase::onBuyResult);
  itemUse().used().connect(this, &QuickPurchase::onUseResult);
}

void QuickPurchase::arrangeForBuff() {
  const auto moveLeft = [this](std::string_view name, float distance) {
    Node& node = _dialog->member(name);
    node.setPositionX(node.position().x - distance);
  };
  // The shifts are relative, so this may run only once for a dialog: a button at 500 goes to 375,
  // and a second run would take it to 250.
  moveLeft("lbl_price", kBuffPriceShift);
  moveLeft("money_icon", kBuffPriceShift);
  moveLeft("btn_buy", kBuffButtonShift);
  moveLeft("price", kBuffButtonShift);
  _dialog->member("btn_use").setVisible(false);
  _dialog->member("held").setVisible(false);
}

void QuickPurchase::showIcon() {
  const auto* row = AllConfig::item().find(_item->getConfigId());
  const SpriteFrame picture =
      row && row->item_resource() > 0 ? _resFrame(row->item_resource()) : SpriteFrame();
  // Without a config row or a picture the dialog keeps the icon it has. Past this line `row` is
  // not null, as a picture comes only from a row.
  if (!picture) return;
  Sprite& icon = _dialog->member<Sprite>("spr_icon");
  icon.setFrame(picture);
  if (row->rare() > 0) _res(itemFrameId(row->rare())).showIn(icon, icon.size().center(), kRarityFrameZ);
}

void QuickPurchase::refresh() {
  showCount(package().getPropsNumByConfigId(_item->getConfigId()));

  // Kept for `buy`, which compares the money with the price on show. Having exactly the price is
  // enough: 50 against 50 is green here and passes there.
  _shownPrice = _item->getDiscountPrice();
  Label& price = _dialog->member<Label>("lbl_price");
  price.setText(std::to_string(_shownPrice));
  price.setColor(player().getMoney() < _shownPrice ? kLacking : kEnough);
  _dialog->member<Button>("btn_buy").setEnabled(true);
}

void QuickPurchase::showCount(int count) {
  Label& label = _dialog->member<Label>("lbl_sum");
  // `_shownCount` starts at -1, so the first count plays the pulse too, while an unchanged one
  // does not. A pulse cut short would leave the label enlarged, hence the stop and the reset to 1.
  // A full pulse doubles the scale and halves it again.
  if (std::exchange(_shownCount, count) != count) {
    label.stopAllActions();
    label.setScale(1);
    label.run(sequence(delay(0.3), scaleBy(0.3, 2), scaleBy(0.6, 0.5)));
  }
  label.setText(isBuff() ? "" : std::to_string(count));
  label.setColor(count == 0 ? kLacking : kEnough);
  _dialog->member<Button>("btn_use").setEnabled(count > 0);
}

void QuickPurchase::buy() {
  // Off until `refresh` turns it on again, so a second press cannot send another request before
  // the reply.
  _dialog->member<Button>("btn_buy").setEnabled(false);
  if (player().getMoney() >= _shownPrice) return Shop::Instance().reqBuyItem(*_item, 1);
  _dialog->close();
  Common::Jump4AddMoney();
}

void QuickPurchase::use() {
  _dialog->member<Button>("btn_use").setEnabled(false);
  const PropsPtr held = package().getPropsByConfigId(_item->getConfigId());
  if (!held) return;
  itemUse().use(held->getId(), 1);
}

// The shop has paid out, or said why not.
void QuickPurchase::onBuyResult(const proto::PlayerBuyFormStoreResultS2C& reply) {
  if (reply.error() != reply.NO_ERROR_CODE) {
    Shop::Instance().handleErrorCode(reply.Error_Name(reply.error()));
    return _dialog->close();
  }
  refresh();
  // One press of buy thus also uses the item. For the buff it is the only way, since its use
  // button is hidden.
  use();
}

void QuickPurchase::onUseResult(const proto::UseItemResultS2C& reply) {
  if (reply.error() != reply.NO_ERROR_CODE) {
    prompts().toast(_tr("system error"));
    // A failed use keeps the dialog open, unlike a failed purchase, and the buttons are set anew.
    return refresh();
  }
  showGains(itemUse().gained());
  // The scene times this toast because the dialog closes below.
  runningScene().scheduleOnce(kSuccessToastDelay, [] { prompts().toast(_tr("use_item_success")); });
  resetSweepPopup();
  _dialog->close();
}

}  // namespace client
