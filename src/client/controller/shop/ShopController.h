#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/shop/ShopBaseView.h"

namespace client {

// The shop on a chosen tab; its purchases, refreshes and recharge are the view's. The road to the VIP
// privileges passes through it.
class ShopController : public BaseController {
public:
  void enter(const route::Shop& route);
  void enter(const route::VipPrivileges& route);

  void gotoVipPrivilegeView();
  // Opens the VIP info popup over the shop.
  void displayVipInfoView();

private:
  base::Weak<ShopBaseView> _view;
};

}  // namespace client
