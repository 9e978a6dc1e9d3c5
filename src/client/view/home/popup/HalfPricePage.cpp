/*
 * Fills the half-price page for a day and sends the purchase. showDisCountInfo looks up the day's
 * offer and keeps the day and its goods, which updateButton and buy use later. The button follows
 * the model's purchase flag for that day.
 */
#include "client/view/home/popup/HalfPricePage.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityJumps.h"
#include "client/model/activity/ActivityMissions.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/card/ItemSprite.h"
#include "config/activity.pb.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "engine/layout/Layout.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr float kIconScale = 0.9f;

std::optional<Reward> goodsOf(const cfg::activity_oddsConfig* offer) {
  // Only the first entry of the first bonus is shown; no offer, no bonus or an empty drop gives no
  // goods.
  if (!offer || offer->bonus().empty()) return std::nullopt;
  const RewardList entries = getAllItemsOfDrop(offer->bonus(0));
  return entries.empty() ? std::nullopt : std::optional(entries.front());
}

std::string nameOf(const Reward& goods) {
  if (goods.type == kRewardEquipment) return AllConfig::equipment().at(goods.configId).name();
  if (goods.type == kRewardCard) return AllConfig::unit().at(goods.configId).unit_name();
  // Any type other than equipment or card is looked up as an item, and an unknown id gives an
  // empty name.
  const auto* item = AllConfig::item().find(goods.configId);
  return item ? item->item_name() : "";
}

}  // namespace

void HalfPricePage::showDisCountInfo(int day) {
  const auto* offer = AllConfig::activity_odds().find(day);
  // Must be set before updateButton, which reads the flag of _day.
  _day = day;
  _goods = goodsOf(offer);
  _layout.get("node_discount").setVisible(true);
  updateButton();

  Node& holder = _layout.get("node_icon");
  holder.removeAllChildren();
  if (_goods)
    holder.addChild(getItemSprite(*_goods, {.touch = ItemTouch{_touchPriority}}))->setScale(kIconScale);
  write("label_iconName", _goods ? nameOf(*_goods) : "");
  write("label_oldPrice", offer ? _tr("old_price_%{num}", {{"num", offer->cost_originalprice()}}) : "");
  write("label_newPrice", offer ? _tr("new_price_%{num}", {{"num", offer->cost()}}) : "");
}

void HalfPricePage::hide() { _layout.get("node_discount").setVisible(false); }

void HalfPricePage::write(const char* label, std::string text) {
  _layout.get<TextNode>(label).setText(std::move(text));
}

void HalfPricePage::updateButton() {
  _layout.get<Button>("bn_buy").setEnabled(!Activity::Instance().missions().getActMissDisCountBuyFlag(_day));
}

bool HalfPricePage::buy() {
  const auto* offer = AllConfig::activity_odds().find(_day);
  if (!offer) return false;
  // Money equal to the cost is enough. Each refusal returns before the request, so the caller
  // knows that no reply will come.
  if (player().getMoney() < offer->cost()) {
    gameData().notifyForPoorMoney();
    return false;
  }
  if (_goods && !checkHasEnoughSpace({*_goods})) return false;
  Activity::Instance().missions().reqOddsAward(offer->id());
  // Blocks a second purchase while the reply is awaited; updateButton sets the button again from
  // the flag.
  _layout.get<Button>("bn_buy").setEnabled(false);
  return true;
}

}  // namespace client
