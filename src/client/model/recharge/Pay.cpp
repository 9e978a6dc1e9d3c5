/*
 * Asks for the goods of each payment channel, hands a purchase to the shell and settles the order
 * when its result arrives. Each usable reply adds one list to _payListData, and the month card and
 * the purchase counts are then looked up there. Lists share their goods through shared pointers,
 * so a count written once is seen wherever the same object is held. The result of an order comes
 * as a server message, not as a return value of purchase.
 */
#include "client/model/recharge/Pay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/Log.h"
#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/config/GameInitConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/shop.pb.h"
#include "protocol/recharge.pb.h"
#include "shell/device/ChannelManager.h"
#include "shell/device/Device.h"
#include "shell/store/KeyValueStore.h"

namespace client {
namespace {

// A card of more days than this is announced as a month card.
constexpr int kWeekCardDays = 7;

// The App Store sells by region.
constexpr std::pair<std::string_view, std::string_view> kAppStoreSuffixes[] = {
    {"zh_CN", "cn"}, {"zh_TW", "tw"}, {"zh_HK", "hk"}};

std::vector<std::string> payChannels() {
  const std::string& text = shell::ChannelManager::Instance().payChannels;
  std::vector<std::string> names;
  // An empty text gives no names, but "a,b," gives three, the last one empty.
  for (const auto name : std::views::split(text, ',')) names.emplace_back(name.begin(), name.end());
  return names;
}

// On iOS the two App Store names get a suffix for the region: "appstore" with locale zh_TW becomes
// "appstoretw". Under a locale that is not in the table the name stays as it is.
std::string queryChannel(std::string name) {
  if (!shell::device().isIos() || (name != "appstore" && name != "appstorect")) return name;
  for (const auto& [locale, suffix] : kAppStoreSuffixes) {
    if (locale == shell::device().localeIdentifier) name += suffix;
  }
  return name;
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes: "é" gives "%C3%A9". An
// "&" becomes "%26" and cannot split the parameter string.
std::string percentEncoded(std::string_view value) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : value) {
    const bool isPlain = kUnreserved.find(byte) != std::string_view::npos;
    // char may be signed; without the cast a byte above 0x7F could be formatted as a negative
    // number.
    encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
  }
  return encoded;
}

std::string purchaseParameters(const std::string& serverName, const cfg::PayChannelConfig& method) {
  // An empty field is sent as "0", so each key keeps a value even for a purchase without a method.
  const auto orZero = [](const std::string& value) { return percentEncoded(value.empty() ? "0" : value); };
  return fmt::format("roleName={}&serverName={}&balance={}&userLevel={}&paid={}&cuid={}&service={}&erpid={}",
                     percentEncoded(player().getName()), percentEncoded(serverName), player().getMoney(),
                     player().getLevel(), orZero(method.array()), orZero(method.cuid()),
                     orZero(method.service()), orZero(method.erpid()));
}

// Reports the payment to the analytics of App Store builds.
void onPaySuccess(const std::string& order, const Commodity* goods) {
  if (shell::ChannelManager::getCurrentDownloadChannel() != "appstore" || !shell::device().isIos()) return;
  // The amount is in cents, so 4.99 is reported as 499. Goods found in no list are reported with
  // amount 0 and no currency.
  shell::Device::NamedValues report = {{"account", shell::KeyValueStore::Instance().getString("centre_name")},
                                       {"orderId", order},
                                       {"amount", std::to_string(goods ? goods->cents : 0)},
                                       {"payType", "AppStore"}};
  if (goods) report["currencyType"] = goods->type;
  shell::device().callIos("TalkingDataSdk", "onPay", report);
}

int64_t goldOf(const proto::PlatformOrderResultS2C& result) {
  // The three parts are added with saturation, so huge values stop at the limit instead of
  // overflowing.
  return base::saturatedSum(base::saturatedSum(result.money(), result.point()), result.firstpoint());
}

std::string receiptText(const proto::PlatformOrderResultS2C& result) {
  if (result.vip() <= 0) return _tr("charge_success_for_money_%{count}", {{"count", goldOf(result)}});
  // Rounds up, so a card with 29 and a half days left is announced as 30. The days come from the
  // player's VIP end time and not from the order.
  const int64_t days =
      base::ceilDiv(Clock::Instance().DiffWithServerTime(player().getVipEndTime()), base::kDay);
  return result.vip() > kWeekCardDays ? _tr("buy_month_card_success_%{day}", {{"day", days}})
                                      : _tr("buy_week_card_success_%{day}", {{"day", days}});
}

// The list keeps ownership; the pointer holds as long as some list or other owner keeps the goods.
const Commodity* findIn(const CommodityList& list, int goodsId) {
  const auto goods = std::ranges::find(list, goodsId, &Commodity::goodsId);
  return goods == list.end() ? nullptr : goods->get();
}

}  // namespace

Pay::Pay() {
  net().registMsgCallback(this, &Pay::onCommodityListS2C);
  net().registMsgCallback(this, &Pay::onPlatformOrderResultS2C);
}

void Pay::reqPayDataWithMoneyType() {
  // Emptied before the queries go out, since each reply appends its list.
  _payListData.clear();
  for (const std::string& name : payChannels()) {
    proto::CommodityQueryC2S query;
    query.set_channel(queryChannel(name));
    net().send(query);
  }
}

int Pay::getPayChannelsCount() const { return static_cast<int>(payChannels().size()); }

bool Pay::getHasGooglePay() const { return std::ranges::count(payChannels(), "googleWorld") > 0; }

const CommodityList* Pay::getPayListDataByIndex(int position) const {
  // Positions are laid out as if Google had a list. Without it those above 1 move down by one:
  // position 3 reads the second list, and positions 1 and 2 both read the first.
  if (position > 1 && !getHasGooglePay()) --position;
  // The pointer leads into _payListData, so it must not be kept across a new request or reply.
  return position >= 1 && position <= std::ssize(_payListData) ? &_payListData[position - 1] : nullptr;
}

void Pay::onCommodityListS2C(const proto::CommodityListS2C& reply) {
  if (!reply.has_data()) return;
  // Beyond this a price is no amount that anyone pays, and its cents would not fit their number.
  constexpr double kHighestPrice = 1e12;
  _goodsList.clear();
  for (const proto::Commodity& record : reply.list()) {
    // The test for finite values is needed as well, because a NaN compares false with the limit
    // and would pass.
    if (!std::isfinite(record.price()) || std::abs(record.price()) > kHighestPrice) {
      base::log::warning("goods {} is left out: its price {} is no amount", record.id(), record.price());
      continue;
    }
    _goodsList.push_back(std::make_shared<Commodity>(record));
  }
  // A reply without usable goods takes up no position.
  if (!_goodsList.empty()) _payListData.push_back(_goodsList);
  init30DayVipCardGoodsData();
  // Runs after the new list has been added, because the counts are written to the goods in
  // _payListData.
  InitPayHistoryData(reply.data());
}

void Pay::init30DayVipCardGoodsData() {
  if (_payListData.empty()) return;
  // Looks in the first list alone, and keeps the card found earlier when this one has none.
  if (auto card = findMonthCard(_payListData.front())) _vipCardData = std::move(card);
}

void Pay::InitPayHistoryData(const proto::PurchaseHistory& history) {
  for (const auto& record : history.data()) {
    for (const auto& goods : std::views::join(_payListData)) {
      // No early exit: the same goods id may occur in several channels' lists, and each gets the
      // count. Goods that the history does not name keep what they had.
      if (goods->goodsId == record.id()) goods->alreadyBuyCount = record.count();
    }
  }
}

void Pay::purchase(const Commodity& goods, const cfg::PayChannelConfig* method) const {
  shell::device().c_pay_item({
      .goodsId = goods.goodsId,
      .playerId = player().getId(),
      .paymentCode = goods.paymentCode,
      .serverId = _server.id,
      .channel = goods.channel,
      .parameters =
          purchaseParameters(_server.name, method ? *method : cfg::PayChannelConfig::default_instance()),
  });
}

// With several channels and a high enough level the player chooses the channel. Otherwise the
// known month card is bought directly, and nothing happens while none is known.
void Pay::autoBuyVipCard() {
  _payChannelCount = getPayChannelsCount();
  if (_payChannelCount > 1 && player().getLevel() >= ANDROID_PAY_COMBIN_PLAYER_LV) {
    if (_chooser) _chooser->chooseVipCardChannel();
  } else if (_vipCardData) {
    purchase(*_vipCardData);
  }
}

void Pay::onPlatformOrderResultS2C(const proto::PlatformOrderResultS2C& result) {
  // The goods may be unknown here, and onPaySuccess accepts null for that.
  onPaySuccess(result.order(), findGoods(result.commodity()));
  package().parseClientSyncMsg(result.client());
  InitPayHistoryData(result.data());
  // An order that brought neither gold nor a card is no success to tell of.
  if (result.vip() > 0 || goldOf(result) > 0) prompts().alert(receiptText(result));
  // Emitted last, so that listeners find the gains and counts already updated.
  _ordered.emit(result);
}

const Commodity* Pay::findGoods(int goodsId) const {
  // The latest reply is searched first, then the lists of all channels.
  if (const Commodity* goods = findIn(_goodsList, goodsId)) return goods;
  for (const CommodityList& list : _payListData) {
    if (const Commodity* goods = findIn(list, goodsId)) return goods;
  }
  return nullptr;
}

}  // namespace client
