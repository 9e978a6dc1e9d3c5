#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/draw/LotteryView.h"

namespace client {

// Shows the draw hall. Draws and their checks are the draw model's; the hall shows them.
using LotteryController = ScreenController<LotteryView, route::Lottery>;

}  // namespace client
