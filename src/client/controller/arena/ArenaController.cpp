/*
 * Picks the preview or the arena view by the model's phase at entry, and registers the shown view
 * and itself with the shared `Arena` model. The model can call `enterArenaView` later, which
 * replaces the preview without a new controller. `exit` takes both registrations back.
 */
#include "client/controller/arena/ArenaController.h"

#include "client/controller/Screen.h"
#include "client/model/Navigator.h"
#include "client/view/arena/ArenaView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {

const ScreenDeclaration<ArenaController, route::Arena> kArenaScreen;

void ArenaController::enter(const route::Arena&) {
  BaseController::enter();
  if (Arena::Instance().getLeftTime().state == ArenaPhase::Open)
    enterArenaView();
  else
    enterPreview();
  // Must come after the base `enter`: when one arena controller follows another, the old one's
  // `exit` runs in there and sets the delegate to null.
  Arena::Instance().setDelegate(this);
}

void ArenaController::enterPreview() {
  const auto view = engine::make<ArenaPreview>();
  view->setDelegate(this);
  Arena::Instance().setArenaView(view.get());
  runningScene().replaceView(view);
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
}

void ArenaController::enterArenaView() {
  const auto view = engine::make<ArenaView>();
  Arena::Instance().setArenaView(view.get());
  runningScene().replaceView(view, {.hideBars = true});
  // Sent once the view is registered, so that the reply finds it.
  Arena::Instance().reqPVPArenaQueryC2S();
}

void ArenaController::enterArenaBattle(const fight::ArenaMatch& match) {
  navigator().go(route::Battle{match});
}

void ArenaController::exit() {
  Arena::Instance().setArenaView(nullptr);
  Arena::Instance().setDelegate(nullptr);
  BaseController::exit();
  // `enterArenaView` hides the bars. They are brought back here, before the next controller builds
  // its screen.
  runningScene().setTopVisible(true);
  runningScene().setBottomVisible(true);
}

}  // namespace client
