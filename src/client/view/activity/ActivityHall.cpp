/*
 * Gives the activity tabs static ways out to other screens, so they need no pointer to the hall:
 * most calls go to one navigator route, while the VIP page is an activity tab itself and opens
 * through entryActView().
 */
#include "client/view/activity/ActivityHall.h"

#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/Navigation.h"

namespace client {

void ActivityHall::displayHomeView() { navigator().go(route::Home{}); }
void ActivityHall::goToItemView() { navigator().go(route::Bag{}); }
void ActivityHall::goToCardBagView() { navigator().go(route::CardBag{}); }
void ActivityHall::goToEquipBagView() { navigator().go(route::CardBag{.equipment = true}); }
void ActivityHall::goToShopPayView() { navigator().go(route::Shop{ShopCurViewType::PAY}); }
void ActivityHall::goBackView() { navigator().goBack(); }
void ActivityHall::gotoVipPrivilegeView() { entryActView(ActMenu::VIP_PRIVILEGE, false); }

}  // namespace client
