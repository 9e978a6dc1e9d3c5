#pragma once

#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/model/arena/Arena.h"
#include "client/view/arena/ArenaPreview.h"

namespace client {

// The arena: the preview while it waits for its window, the arena screen while it is open. It is the
// model's delegate while it is current, and hands a match to the battle.
class ArenaController : public BaseController, public ArenaDelegate, public ArenaPreviewDelegate {
public:
  void enter(const route::Arena& route);
  void exit() override;

  void enterPreview();
  void enterArenaView() override;
  void enterArenaBattle(const fight::ArenaMatch& match) override;
};

}  // namespace client
