#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/friend/FrindMenuView.h"

namespace client {

// Shows the friend screen on its friends tab. The tabs and their rows are the view's.
using FriendController = ScreenController<FrindMenuView, route::Friends>;

}  // namespace client
