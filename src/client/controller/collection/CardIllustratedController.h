#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/collection/CardIllustratedView.h"

namespace client {

// Shows the collection book, which only reads the player's collection.
using CardIllustratedController = ScreenController<CardIllustratedView, route::Collection>;

}  // namespace client
