#pragma once

#include "client/controller/BaseController.h"
#include "client/controller/ControllerFactory.h"
#include "client/model/Routes.h"
#include "client/view/component/BaseView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {

// The home screen, with an empty screen behind the item bag to leave it for. From the city on its views send
// nothing: a request of theirs fails the journey. The login screen still sends its own, so the check waits.
class HomeJourney : public support::Journey {
protected:
  struct EmptyBag : BaseController {
    void enter(const route::Bag&) {
      BaseController::enter();
      runningScene().replaceView(engine::make<BaseView>("EmptyBag"));
    }
  };

  void start(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    ControllerFactory::Instance().add<EmptyBag, route::Bag>();
  }

  void goHome() {
    game.tap("btnHome");
    game.waitForHome();
  }

  // Also finds what is hidden or off the screen.
  engine::Node& part(const std::string& name) const { return *game.node("HomeView").find(name); }
  bool hasDot(const std::string& anchor) const { return part(anchor).childByName("TipPic") != nullptr; }
  float cityX() const { return part("node_fg").position().x; }

  void tapBuilding(const std::string& sprite) {
    game.tapAt(part(sprite).worldBounds().center());
    game.advance(0.3);
  }
};

}  // namespace client
