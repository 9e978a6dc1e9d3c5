#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/card_bag/CardBagView.h"

namespace client {

// Shows the card bag on its card or its equipment list. Browsing and selling are the view's.
using CardBagController = ScreenController<CardBagView, route::CardBag>;

}  // namespace client
