#include "client/controller/shop/ShopController.h"

#include "client/model/activity/ActMenu.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/vip/VipInfoView.h"
#include "engine/core/Scheduler.h"

namespace client {

const ScreenDeclaration<ShopController, route::Shop> kShopScreen{
    {ViewType::shop,
     [](const route::Shop& shop) { return ViewData{.value = static_cast<int>(shop.store)}; }}};
const ScreenDeclaration<ShopController, route::VipPrivileges> kVipPrivilegesRoad;

void ShopController::enter(const route::Shop& route) {
  BaseController::enter();
  const auto view = engine::make<ShopBaseView>(route);
  _view = view.get();
  runningScene().replaceView(view, {.playSound = false});
  if (route.showsVipInfo) displayVipInfoView();
}

// The purchase popups of stages send the player here to read what a higher VIP level gives: once the shop
// stands, the activity hall opens on its VIP page.
void ShopController::enter(const route::VipPrivileges&) {
  enter(route::Shop{});
  engine::scheduler().after(0, {this, [this] { gotoVipPrivilegeView(); }});
}

void ShopController::gotoVipPrivilegeView() { entryActView(ActMenu::VIP_PRIVILEGE, false); }

void ShopController::updataSpriteAndTokenPrice() {
  _prices.updataSpriteAndTokenPrice(package().getCollectSales(), player().getBuySpriteCount(),
                                    player().getBuyTokenCount());
}

void ShopController::displayVipInfoView() { ModalPopup::open<VipInfoView>(_view); }

}  // namespace client
