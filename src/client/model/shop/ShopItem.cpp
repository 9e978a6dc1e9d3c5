/*
 * Turns a store's cell and the drop it sells into a shop entry. The constructor takes the terms of
 * sale; setDropInfo must then succeed before the goods, their count and their icon can be used.
 * Price and limit are worked out at each call, so they follow the bought count and the player's
 * VIP level.
 */
#include "client/model/shop/ShopItem.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/hub/Costs.h"
#include "client/model/item/Reward.h"
#include "client/model/player/Player.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "protocol/shop.pb.h"

namespace client {
namespace {

constexpr int kTopVipLevel = 12;

}  // namespace

ShopItem::ShopItem(const proto::StoreItem& cell)
    : _storeType(ShopCurViewType{cell.store_type()}),
      _needVipLevel(cell.vip_buy_lv()),
      _baseLimit(cell.buy_daily_limit()),
      _extBuyLimitId(cell.vip_limit_add()),
      _price(cell.show_price()),
      _currencyType(CurrencyType{cell.show_currency_type()}),
      _discountPrice(cell.buy_price()),
      _realCurrencyType(CurrencyType{cell.buy_currency_type()}),
      _extCostId(cell.add_cost()),
      _levelLimit(cell.min_level()) {
  setId(cell.id());
}

// Some fields may already be set when this returns false, so such a cell should be discarded, as
// makeCatalogue in the shop does.
bool ShopItem::setDropInfo(int dropId) {
  const auto* drop = AllConfig::drop().find(dropId);
  if (!drop || drop->drop_data().empty()) return false;

  const Reward goods = Reward::from(drop->drop_data(0));
  _objectType = goods.type;
  _itemCount = goods.count;
  setConfigId(goods.configId);

  if (goods.type == kRewardCoin) {
    setIconId(resource_icon::kCoin);
  } else if (goods.type == kRewardMoney) {
    setIconId(resource_icon::kMoney);
  } else if (goods.type == kRewardItem) {
    const auto* row = AllConfig::item().find(goods.configId);
    if (!row) return false;
    describeGoods(row->item_name(), row->item_desc(), row->item_resource());
  } else if (goods.type == kRewardEquipment) {
    const auto* row = AllConfig::equipment().find(goods.configId);
    if (!row) return false;
    describeGoods(row->name(), row->description(), row->equip_icon());
  } else if (goods.type == kRewardCard) {
    const auto* row = AllConfig::unit().find(goods.configId);
    if (!row) return false;
    describeGoods(row->unit_name(), row->description(), row->unit_head_pic());
  }
  // Coins, money and kinds not handled above need no table row, and get no name or description
  // here.
  return true;
}

void ShopItem::describeGoods(const std::string& name, const std::string& desc, int iconId) {
  setName(name);
  _desc = desc;
  setIconId(iconId);
}

// With a cost id the price follows the count: after 2 batches it is the cost of the third. The
// fixed price serves when there is no id or no cost is found.
int64_t ShopItem::getDiscountPrice() const {
  if (_extCostId <= 0) return _discountPrice;
  return costOfUse(_extCostId, _buyTimes + 1).value_or(_discountPrice);
}

// The VIP extra comes on top of the base: 5 with an extra of 2 gives 7. A negative base stays
// without a limit, whatever the VIP level.
int ShopItem::getBuyLimit(bool atNextVipLevel) const {
  if (_baseLimit < 0) return kNoLimit;
  if (_extBuyLimitId <= 0) return _baseLimit;
  const int level = player().getVipLevel();
  // At level 12 the next level is taken as 12 too, so both limits agree and no higher one is
  // promised.
  return _baseLimit +
         vipPrivilege(_extBuyLimitId, atNextVipLevel ? std::min(kTopVipLevel, level + 1) : level);
}

}  // namespace client
