/*
 * Keeps a catalogue and a daily record for each store, answers questions about opening, refreshes
 * and purses, and sends purchases and refreshes. A catalogue message replaces a store's cells and
 * marks them unseen. The daily record then writes the bought counts into those cells, so it has to
 * be applied after the catalogue: fresh cells start at 0. A purchase reply either shows the gains
 * and updates the inventory, or becomes a toast through handleErrorCode.
 */
#include "client/model/shop/Shop.h"

#include <algorithm>

#include "base/Log.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/activity/Activity.h"
#include "client/model/hub/Costs.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/shop/ShopItem.h"
#include "config/activity.pb.h"
#include "config/shop.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/shop_state.pb.h"

namespace client {
namespace {

// For how long after a scheduled refresh unseen stock lights the red dot.
constexpr int64_t kNewStockSeconds = 60;
// The market keeps its spinner this long after a refresh succeeds, before its list is laid out again.
constexpr double kMarketRefreshHold = 0.5;

// Pairs an error word with the text to show. The prefix goes untranslated before the translated
// text, as "VIP " does for NEED_VIP_LEVEL.
struct ErrorText {
  std::string_view word;
  TextKey key;
  const char* prefix = "";
};

// The last four are the activity missions' words.
const ErrorText kErrorTexts[] = {
    {"NOT_FOUND_ITEM", "no such item"},
    {"NOT_MORE_COUNT", "cannot_buy_challenge_again"},
    {"NEED_VIP_LEVEL", "poor level", "VIP "},
    {"NEED_MORE_MONEY", Strings::NO_ENOUGH_CURRENCY},
    {"NotHaveEnoughCurrency", Strings::NO_ENOUGH_CURRENCY},
    {"STORE_CLOSED", Strings::SHOP_IS_CLOSE},
    {"REFRESH_COUNT_MAX", Strings::FREE_REFRESH_TIMES_USED_OUT},
    {"MONET_FRESH_MAX", Strings::PAY_REFRESH_TIMES_USED_OUT},
    {"AlreadGetAward", "has award"},
    {"NotDone", "get_award_faild_need_condition"},
    {"ActivityIsNotOpen", "act_not_open"},
    {"MissionError", "no_such_activity"},
};

// Links a currency to the Player getter for the amount owned, so that one check serves all the
// currencies in the table.
struct Purse {
  CurrencyType currency;
  int64_t (Player::*owned)() const;
  std::optional<TextKey> shortage;  // A lack of gold leads to the recharge offer instead.
};

const Purse kPurses[] = {
    {CurrencyType::Coin, &Player::getCoin, "not enough coin"},
    {CurrencyType::Money, &Player::getMoney, std::nullopt},
    {CurrencyType::Soul, &Player::getCardSoul, Strings::SOUL_NO_ENOUGH_SOUL},
    {CurrencyType::RankPoint, &Player::getRankPoint, Strings::NO_ENOUGH_CURRENCY},
    {CurrencyType::GuildPoint, &Player::getGuildPoint, Strings::NO_ENOUGH_CURRENCY},
    {CurrencyType::Bable, &Player::getBablePoint, Strings::NO_ENOUGH_CURRENCY},
};

// A negative vip_lv makes the row hold at every VIP level. Any other value must match exactly: a
// row for level 3 does not serve a player at level 4.
bool appliesToPlayer(const cfg::storeConfig& row, ShopCurViewType type) {
  return ShopCurViewType{row.store_type()} == type &&
         (row.vip_lv() < 0 || row.vip_lv() == player().getVipLevel());
}

// A store without a row reads as a row of zeros.
const cfg::storeConfig& storeRow(ShopCurViewType type, bool mustAllowRefresh = false) {
  // The first row that fits wins, so the order of the table matters when several do.
  for (const auto& row : AllConfig::store()) {
    if (appliesToPlayer(row, type) && (!mustAllowRefresh || row.allow_refresh() > 0)) return row;
  }
  return cfg::storeConfig::default_instance();
}

// The first drop entry of the running activity is read as a number of refreshes, not as a drop id.
// Without a run or an entry there are none.
int extraMarketRefreshes() {
  const ActivityRun run = Activity::Instance().getActivityLeftTime(ACI_ID_MARKET_REFRESH_TIMES);
  return run && !run.row->activity_drop().empty() ? run.row->activity_drop(0) : 0;
}

// Builds new cells, leaving out those whose goods the tables do not know, so that one bad row
// costs a single cell and not the whole store.
Shop::Catalogue makeCatalogue(const proto::StoreCatalogues::Catalogue& entry) {
  Shop::Catalogue catalogue;
  for (const proto::StoreItem& record : entry.items()) {
    auto cell = std::make_shared<ShopItem>(record);
    if (cell->setDropInfo(record.item_drop())) {
      catalogue.push_back(std::move(cell));
    } else {
      base::log::error("cell {} of store {} sells the unknown drop {}", record.id(), entry.type(),
                       record.item_drop());
    }
  }
  return catalogue;
}

// Store types arrive as plain numbers and are cast to the enum unchecked. This keeps NONE and
// numbers beyond the enum from creating records.
bool hasRecord(ShopCurViewType type) {
  return type > ShopCurViewType::NONE && type <= ShopCurViewType::TYPE_MAX;
}

}  // namespace

// The global handlers have applied a catalogue or a refresh before these callbacks hear of it.
Shop::Shop() : _buy(this, &Shop::onBuyFromStoreResult), _refresh(this, &Shop::onRefreshResult) {
  net().registMsgCallback(this, &Shop::onStoreInfo);
}

// A store that the message does not name keeps its cells. One that it names gets a new list, so a
// ShopItem pointer held from before no longer belongs to the catalogue.
void Shop::initShopData(const proto::StoreCatalogues& catalogues) {
  for (const auto& entry : catalogues.store()) {
    const ShopCurViewType type{entry.type()};
    _shopData[type] = makeCatalogue(entry);
    setTipsNewData(type, true);
  }
}

void Shop::updateShopInfo(const proto::IncreaseBuy& daily) {
  for (const proto::StoreRecord& entry : daily.store_records()) {
    const ShopCurViewType type{entry.store_type()};
    if (!hasRecord(type)) continue;

    // Creates the record on first sight. The fields are set one by one so that tipsNewData, which
    // initShopData may have just raised, keeps its value.
    StoreRecord& record = _shopInfo[type];
    record.lastRefreshTime = entry.last_refresh_time();
    record.nextRefreshTime = entry.next_refresh_time();
    record.openTime = entry.store_open_time();
    record.closeTime = entry.store_close_time();
    record.freeRefreshCount = entry.store_free_refresh_count();
    record.payRefreshCount = entry.store_pay_refresh_count();

    const Catalogue& catalogue = getShopData(type);
    for (const auto& bought : entry.item()) {
      const auto cell = std::ranges::find(catalogue, bought.cell_id(), &Item::getId);
      // A count for a cell that is not in the catalogue is passed over, and a cell without an
      // entry keeps the count it had.
      if (cell != catalogue.end()) (*cell)->setBuyTimes(bought.count());
    }
  }
}

// Null when the store does not sell the goods. If several cells sell them, the first is returned.
std::shared_ptr<ShopItem> Shop::getShopItemByConfigId(ShopCurViewType type, int configId) {
  const Catalogue& catalogue = getShopData(type);
  const auto cell = std::ranges::find(catalogue, configId, &Item::getConfigId);
  return cell == catalogue.end() ? nullptr : *cell;
}

// Uses find because the map's operator[] would insert and cannot be called in a const method. An
// unknown store reads as all zeros with no new stock.
StoreRecord Shop::record(ShopCurViewType type) const {
  const auto found = _shopInfo.find(type);
  return found == _shopInfo.end() ? StoreRecord() : found->second;
}

void Shop::setTipsNewData(ShopCurViewType type, bool isNew) {
  if (hasRecord(type)) _shopInfo[type].tipsNewData = isNew;
}

// The opening second is inside and the closing second outside: a store open from 100 to 200 is
// open at 100 and 199, but not at 200. A store without a record has both times at 0 and so reads
// as closed.
Shop::Opening Shop::checkShopOpen(ShopCurViewType type) const {
  const int64_t now = Clock::Instance().getCurServerUtcTime();
  return {getOpenTime(type) <= now && now < getCloseTime(type),
          Clock::Instance().DiffWithServerTime(getCloseTime(type))};
}

// The cheap refusals come first: a locked market or soul store, a closed VIP store, or stock
// already seen.
bool Shop::getTipsFlag(ShopCurViewType type) const {
  if (type == ShopCurViewType::JiShi && !gameData().checkSystemOpenCondition(Feature::Market, false))
    return false;
  if (type == ShopCurViewType::Soul && !gameData().checkSystemOpenCondition(Feature::CardSoul, false))
    return false;
  if (type == ShopCurViewType::VIP && !checkShopOpen(type)) return false;
  if (!getTipsNewData(type)) return false;
  const int64_t interval = getRefreshTimeCD(type);
  // Just after a scheduled refresh nearly the whole interval is still left. With an interval of
  // 3600 this holds while at least 3540 seconds remain. The first test keeps stores without an
  // interval dark, since 0 would pass the second.
  return interval > 0 && interval <= getLeftRefreshTime(type) + kNewStockSeconds;
}

int64_t Shop::getLeftRefreshTime(ShopCurViewType type) const {
  return std::max<int64_t>(0, Clock::Instance().DiffWithServerTime(getNextRefreshTime(type)));
}

int64_t Shop::getRefreshTimeCD(ShopCurViewType type) const { return storeRow(type).refresh_time(); }

// Adds up every fitting row that allows refreshes, while the paid count comes from one row alone.
// For the market, an activity extra of 2 and rows worth 3 and 1 make 6.
int Shop::getTotalFreeRefreshCount(ShopCurViewType type) const {
  int count = type == ShopCurViewType::JiShi ? extraMarketRefreshes() : 0;
  for (const auto& row : AllConfig::store()) {
    if (appliesToPlayer(row, type) && row.allow_refresh() > 0) {
      count += vipPrivilege(row.vip_daily_limit(), player().getVipLevel());
    }
  }
  return count;
}

// Without a row that allows refreshes the result is 0, which means no paid refresh, whereas a
// negative number means no limit.
int Shop::getTotalPayRefreshCount(ShopCurViewType type) const {
  return storeRow(type, /*mustAllowRefresh=*/true).money_refresh_count();
}

int64_t Shop::getPayRefreshCost(ShopCurViewType type) const {
  // Prices the next use, not the last: after 2 paid refreshes it asks for the cost of the third.
  // If no cost is found, the result is 0.
  return costOfUse(storeRow(type).momey_refresh_cost(), getUsedPayRefreshCount(type) + 1).value_or(0);
}

bool Shop::hasRefreshLeft(ShopCurViewType type) const {
  const int paid = getTotalPayRefreshCount(type);
  return getUsedFreeRefreshCount(type) < getTotalFreeRefreshCount(type) || paid < 0 ||
         getUsedPayRefreshCount(type) < paid;
}

bool Shop::checkHasEnoughCurrency(CurrencyType currency, int64_t amount, bool notify) const {
  const Purse* purse = std::ranges::find(kPurses, currency, &Purse::currency);
  // A currency without a purse counts as one the player has none of, so only an amount of 0 or
  // less is covered.
  if (purse == std::end(kPurses)) return amount <= 0;
  if ((player().*purse->owned)() >= amount) return true;
  if (!notify) return false;

  if (purse->shortage) {
    prompts().toast(_tr(*purse->shortage));
  } else {
    gameData().notifyForPoorMoney();
  }
  return false;
}

// Neither the day's limit nor the purse is checked here; the server's refusal comes back through
// onBuyFromStoreResult.
void Shop::reqBuyItem(const ShopItem& cell, int count) {
  proto::PlayerBuyFormStoreC2S request;
  request.set_type(static_cast<int>(cell.getStoreType()));
  request.set_store_item(cell.getId());
  request.set_count(count);
  _buy.send(request);
}

void Shop::reqRefresh(ShopCurViewType type, bool useMoney) {
  proto::PlayerRefreshStoreC2S request;
  request.set_use_money(useMoney ? 1 : 0);
  request.set_type(static_cast<int>(type));
  _refresh.send(request, type == ShopCurViewType::JiShi
                             ? RequestWait::spinnerHeldAfterSuccess(kMarketRefreshHold)
                             : RequestWait::None);
}

void Shop::onBuyFromStoreResult(const proto::PlayerBuyFormStoreResultS2C& reply) {
  if (reply.error() != reply.NO_ERROR_CODE) return handleErrorCode(reply.Error_Name(reply.error()));

  // The gains are worked out while the inventory has not yet taken this sync, so keep this call
  // ahead of parseClientSyncMsg.
  prompts().floatGains(package().getGainedItemsExt(reply.client()));
  package().parseClientSyncMsg(reply.client());
}

// The word must match a table entry exactly. One that is not listed still gives the player the
// general system error.
void Shop::handleErrorCode(std::string_view word) const {
  const ErrorText* text = std::ranges::find(kErrorTexts, word, &ErrorText::word);
  prompts().toast(text == std::end(kErrorTexts) ? _tr("system error") : text->prefix + _tr(text->key));
}

}  // namespace client
