#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace client {

// Shows the formation editor as a screen of its own.
class BattleFormationController : public BaseController {
public:
  void enter(const route::FormationEditor& route);
};

}  // namespace client
