#include "client/controller/shop/ShopController.h"

#include "client/model/activity/ActMenu.h"
#include "client/model/hub/Navigation.h"
#include "engine/core/Scheduler.h"

namespace client {

const ScreenDeclaration<ShopController, route::Shop> kShopScreen{
    {ViewType::shop,
     [](const route::Shop& shop) { return ViewData{.value = static_cast<int>(shop.store)}; }}};
const ScreenDeclaration<ShopController, route::VipPrivileges> kVipPrivilegesRoad;

void ShopController::enter(const route::Shop& route) {
  BaseController::enter();
  runningScene().replaceView(engine::make<ShopBaseView>(route), {.playSound = false});
}

// The purchase popups of stages send the player here to read what a higher VIP level gives: once the shop
// stands, the activity hall opens on its VIP page.
void ShopController::enter(const route::VipPrivileges&) {
  enter(route::Shop{});
  engine::scheduler().after(0, {this, [this] { gotoVipPrivilegeView(); }});
}

void ShopController::gotoVipPrivilegeView() { entryActView(ActMenu::VIP_PRIVILEGE, false); }

}  // namespace client
