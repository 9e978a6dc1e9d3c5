#pragma once

#include "client/model/Navigator.h"
#include "client/model/Routes.h"

namespace client {

// Leaves a screen that has no other exit. When the route's screen is not open, the player goes home.
template <class Route>
void goBackTo(Route route) {
  if (!navigator().go(std::move(route))) navigator().go(route::Home{});
}

}  // namespace client
