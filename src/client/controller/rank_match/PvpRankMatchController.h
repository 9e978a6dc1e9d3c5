#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace client {

// The ranked ladder's screen, with the scene's bars hidden while it shows. The first entry asks the model
// for everything; a replayed report comes back with the report list open.
class PvpRankMatchController : public BaseController {
public:
  void enter(const route::RankMatch& route);
  void exit() override;
};

}  // namespace client
