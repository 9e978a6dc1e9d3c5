#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/draw/CardFlashSaleView.h"

namespace client {

// Shows the limited-time hall; a country's draw replaces it within the same screen.
using CardFlashSaleController = ScreenController<CardFlashSaleView, route::FlashSale>;

}  // namespace client
