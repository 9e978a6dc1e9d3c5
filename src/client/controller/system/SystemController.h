#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/system/SystemView.h"

namespace client {

// Shows the system screen. Its switches, gift codes, binding and sharing are the view's and the models'.
using SystemController = ScreenController<SystemView, route::System>;

}  // namespace client
