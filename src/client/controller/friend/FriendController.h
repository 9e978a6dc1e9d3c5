#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/friend/FrindMenuView.h"

namespace client {

// Shows the friend screen on its friends tab, and lets the new player's guide go on from there. The tabs
// and their rows are the view's.
class FriendController : public ScreenController<FrindMenuView, route::Friends> {
public:
  void enter(const route::Friends& route);
};

}  // namespace client
