#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/bag/BagView.h"

namespace client {

// Shows the item bag. Its requests are its model's, and what they change its view's.
using BagController = ScreenController<BagView, route::Bag>;

}  // namespace client
