/*
 * Shows the VIP store and serves its view as host, through a weak handle: it answers with the size
 * for the list and leads to the recharge tab or the bag.
 */
#include "client/controller/store/VipShopController.h"

#include "client/model/Navigator.h"

namespace client {

const ScreenDeclaration<VipShopController, route::VipShop> kVipShopScreen{{ViewType::shop_vip}};

void VipShopController::enter(const route::VipShop&) {
  BaseController::enter();
  const auto view = engine::make<VipShopView>(base::Weak<CardSoulShopHost>(this));
  _view = view.get();
  runningScene().replaceView(view, {.playSound = false});
}

engine::Size VipShopController::getListViewSize() const {
  const VipShopView* view = _view.get();
  // Without a living view the answer is a default size.
  return view ? view->getCanvasContentSize() : engine::Size{};
}

void VipShopController::gotoPayView() { navigator().go(route::Shop{ShopCurViewType::PAY}); }

void VipShopController::goToItemView() { navigator().go(route::Bag{}); }

}  // namespace client
