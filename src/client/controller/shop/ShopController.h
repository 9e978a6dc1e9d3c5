#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/model/shop/PriceRanges.h"
#include "client/view/shop/ShopBaseView.h"

namespace client {

// The shop on a chosen tab; its purchases, refreshes and recharge are the view's. The road to the VIP
// privileges passes through it.
class ShopController : public BaseController {
public:
  using ItemType = client::ItemType;

  void enter(const route::Shop& route);
  void enter(const route::VipPrivileges& route);

  void gotoVipPrivilegeView();
  // Opens the VIP info popup over the shop.
  void displayVipInfoView();

  // The stamina and token prices by purchase; no screen asks for them.
  void initSpriteAndTokenPriceRange() { _prices.initSpriteAndTokenPriceRange(); }
  int getSpritePriceRangeCount() const { return _prices.getSpritePriceRangeCount(); }
  int getTokenPriceRangeCount() const { return _prices.getTokenPriceRangeCount(); }
  std::optional<int64_t> getCurPriceByCount(ItemType kind, int count) const {
    return _prices.getCurPriceByCount(kind, count);
  }
  // Prices the stamina and token goods of the inventory's collection sales for their next batch.
  void updataSpriteAndTokenPrice();

private:
  base::Weak<ShopBaseView> _view;
  PriceRanges _prices;
};

}  // namespace client
