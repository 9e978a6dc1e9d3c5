#pragma once

#include <cstdint>
#include <string>

#include "client/common/Consts.h"
#include "client/model/item/Item.h"
#include "client/model/shop/ShopCurViewType.h"
#include "schema/Messages.h"

namespace client {

// One cell of a store's catalogue. Its id is the cell's; its config id, name and icon are those of the goods.
class ShopItem : public Item {
public:
  // Goods that other screens buy from the collection store.
  static constexpr int Spirit = 20801002;
  static constexpr int Token = 20901001;
  static constexpr int Ticket = 21701001;
  static constexpr int ExpeditionBuffer = 22401010;

  static constexpr int kNoLimit = -1;

  explicit ShopItem(const proto::StoreItem& cell);

  // Takes the goods from a drop row's first entry. False when the tables do not know them.
  bool setDropInfo(int dropId);

  ShopCurViewType getStoreType() const { return _storeType; }
  int getNeedVipLevel() const { return _needVipLevel; }
  int getLevelMin() const { return _levelLimit; }

  int getObjectType() const { return _objectType; }
  int64_t getItemCount() const { return _itemCount; }
  const std::string& getDesc() const { return _desc; }

  // The list price, and the price of the next batch.
  int64_t getPrice() const { return _price; }
  void setPrice(int64_t price) { _price = price; }
  int64_t getDiscountPrice() const;
  bool getIsDiscount() const { return _price > getDiscountPrice(); }
  CurrencyType getCurrencyType() const { return _currencyType; }
  CurrencyType getRealtCurrencyType() const { return _realCurrencyType; }
  int getExtCostId() const { return _extCostId; }

  // Batches per day, at the player's VIP level or the one after it.
  int getBuyLimit(bool atNextVipLevel = false) const;
  int getBaseBuyLimit() const { return _baseLimit; }
  int getExtBuyLimitId() const { return _extBuyLimitId; }
  int getBuyTimes() const { return _buyTimes; }
  void setBuyTimes(int batches) { _buyTimes = batches; }

private:
  void describeGoods(const std::string& name, const std::string& desc, int iconId);

  ShopCurViewType _storeType;
  int _needVipLevel;
  int _baseLimit;
  int _extBuyLimitId;
  int64_t _price;
  CurrencyType _currencyType;
  int64_t _discountPrice;
  CurrencyType _realCurrencyType;
  int _extCostId;
  int _levelLimit;
  int _objectType = 0;
  int64_t _itemCount = 0;
  std::string _desc;
  int _buyTimes = 0;
};

}  // namespace client
