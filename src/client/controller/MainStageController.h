#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace client {

// A bare stage with a backdrop. Nothing in the game leads to it.
class MainStageController : public BaseController {
public:
  void enter(const route::MainStage&);
};

}  // namespace client
