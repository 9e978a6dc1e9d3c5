#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/Weak.h"
#include "client/common/Consts.h"
#include "client/model/Request.h"
#include "client/model/shop/ShopCurViewType.h"
#include "client/model/shop/StoreRecord.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class IncreaseBuy;
class StoreCatalogues;
}  // namespace Trelvonic::Protocol

namespace client {

class ShopItem;

// Every in-game store: catalogues, refresh allowances and purchases.
class Shop : public base::Service<Shop>, public base::Owner {
public:
  using Catalogue = std::vector<std::shared_ptr<ShopItem>>;

  struct Opening {
    bool isOpen;
    int64_t secondsToClose;
    explicit operator bool() const { return isOpen; }
  };

  Shop();

  // Takes the `store` of a catalogue push or a refresh reply.
  void initShopData(const proto::StoreCatalogues& catalogues);
  void updateShopInfo(const proto::IncreaseBuy& daily);

  const Catalogue& getShopData(ShopCurViewType type) { return _shopData[type]; }
  std::shared_ptr<ShopItem> getShopItemByConfigId(ShopCurViewType type, int configId);

  int64_t getLastRefreshTime(ShopCurViewType type) const { return record(type).lastRefreshTime; }
  int64_t getNextRefreshTime(ShopCurViewType type) const { return record(type).nextRefreshTime; }
  int64_t getOpenTime(ShopCurViewType type) const { return record(type).openTime; }
  int64_t getCloseTime(ShopCurViewType type) const { return record(type).closeTime; }
  int getUsedFreeRefreshCount(ShopCurViewType type) const { return record(type).freeRefreshCount; }
  int getUsedPayRefreshCount(ShopCurViewType type) const { return record(type).payRefreshCount; }
  bool getTipsNewData(ShopCurViewType type) const { return record(type).tipsNewData; }
  void setTipsNewData(ShopCurViewType type, bool isNew);

  Opening checkShopOpen(ShopCurViewType type) const;
  bool checkEntryCondition(ShopCurViewType) const { return true; }
  bool getTipsFlag(ShopCurViewType type) const;

  int64_t getLeftRefreshTime(ShopCurViewType type) const;
  int64_t getRefreshTimeCD(ShopCurViewType type) const;
  int getTotalFreeRefreshCount(ShopCurViewType type) const;
  // Negative when there is no limit.
  int getTotalPayRefreshCount(ShopCurViewType type) const;
  int64_t getPayRefreshCost(ShopCurViewType type) const;
  // While a free refresh is left, or a paid one within the day's limit.
  bool hasRefreshLeft(ShopCurViewType type) const;

  bool checkHasEnoughCurrency(CurrencyType currency, int64_t amount, bool notify) const;
  void reqBuyItem(const ShopItem& cell, int count);
  // Spends a free refresh of the store, or pays its price in gold. The market's waits behind the spinner,
  // which stays half a second after a success while the new stock is laid out; the other stores' pages
  // cover themselves with a mask of their own instead.
  void reqRefresh(ShopCurViewType type, bool useMoney);
  void handleErrorCode(std::string_view word) const;

  // Every reply to a purchase, after the goods and the inventory have taken it.
  base::Signal<const proto::PlayerBuyFormStoreResultS2C&>& bought() { return _buy.replied(); }
  // Every reply to a refresh, after its catalogue has replaced the old.
  base::Signal<const proto::PlayerRefreshStoreResultS2C&>& refreshed() { return _refresh.replied(); }
  // The server has sent catalogues unasked: at login, and when a store restocks on schedule.
  base::Signal<>& stocked() { return _stocked; }

private:
  StoreRecord record(ShopCurViewType type) const;
  void onBuyFromStoreResult(const proto::PlayerBuyFormStoreResultS2C& reply);
  void onRefreshResult(const proto::PlayerRefreshStoreResultS2C&) {}
  void onStoreInfo(const proto::PlayerStoreInfoS2C&) { _stocked.emit(); }

  std::map<ShopCurViewType, Catalogue> _shopData;
  std::map<ShopCurViewType, StoreRecord> _shopInfo;
  Request<proto::PlayerBuyFormStoreResultS2C> _buy;
  Request<proto::PlayerRefreshStoreResultS2C> _refresh;
  base::Signal<> _stocked;
};

}  // namespace client
