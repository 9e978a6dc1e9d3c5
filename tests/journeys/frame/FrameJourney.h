#pragma once

#include "client/controller/ControllerFactory.h"
#include "client/model/Routes.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "support/journey/Journey.h"

namespace client {

// A framed screen with nothing in it, which writes down what it is asked.
struct BareScreen : ViewWithEave {
  BareScreen() { setTitleTextureName("#gallery_eave_title.png"); }

  void onBackHandler() override { ++backs; }
  bool tabControlOnClick(int index) override {
    asked.push_back(index);
    return index != refused;
  }

  int backs = 0;
  int refused = -1;
  std::vector<int> asked;
};

struct BareController : BaseController {
  void enter(const auto&) {
    BaseController::enter();
    runningScene().replaceView(engine::make<BareScreen>());
  }
};

// The scene and its bars, with a bare screen standing in for every feature behind them.
class FrameworkJourney : public support::Journey {
protected:
  void start(const players::Preset& preset = players::veteran()) {
    using namespace route;
    game.launch();
    ControllerFactory::Instance()
        .add<BareController, Home, route::Scenario, route::Expedition, route::Activity, route::Shop,
             Collection, System, Bag, route::Mining, CardSoul>();
    game.loginAs(preset);
    game.advance(3);
    navigator().go(Bag{});
    game.advance(0.1);
  }

  static BareScreen& screen() { return dynamic_cast<BareScreen&>(*runningScene().getCurrentView()); }
};

}  // namespace client
