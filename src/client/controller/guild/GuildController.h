#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace client {

// Shows the guild hall in place of the screen, without the bars. The hall keeps no place on the back stack:
// closing it goes back to the screen before.
class GuildController : public BaseController {
public:
  void enter(const route::Guild& route);
};

}  // namespace client
