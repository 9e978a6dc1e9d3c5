#pragma once

#include "base/Weak.h"
#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/store/CardSoulShopHost.h"
#include "client/view/store/VipShopView.h"

namespace client {

// The VIP store's screen, and its page's roads to recharge and the item bag.
class VipShopController : public BaseController, public CardSoulShopHost {
public:
  void enter(const route::VipShop& route);

  VipShopView* getBaseView() const { return _view.get(); }
  engine::Size getListViewSize() const override;
  void gotoPayView() override;
  void goToItemView() override;

private:
  base::Weak<VipShopView> _view;
};

}  // namespace client
