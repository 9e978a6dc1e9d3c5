#pragma once

#include <concepts>
#include <functional>

#include "base/TypeName.h"
#include "client/controller/ControllerFactory.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Node.h"

namespace client {

// Every screen of the build. Each declares itself in its controller's source, so that adding one edits no
// list; the client hands them all to its factory at start.
class ScreenList {
public:
  static void declare(std::function<void(ControllerFactory&)> declaration);
  static void addAllTo(ControllerFactory& factory);
};

// The one declaration of a screen, at namespace scope in its controller's source:
//
//   const ScreenDeclaration<SystemController, route::System> kSystemScreen;
//   const ScreenDeclaration<ScenarioController, route::Scenario> kScenarioScreen{{ViewType::scenario}};
//
// The route gives the controller type and the arguments; the controller's `enter` takes the route and
// builds the view.
template <class Controller, class Route>
struct ScreenDeclaration {
  explicit ScreenDeclaration(BackEntry<Route> back = {}) {
    ScreenList::declare([back](ControllerFactory& factory) { factory.add<Controller, Route>(back); });
  }
};

// The controller of a screen that does nothing of its own: entering it shows a `View`, which is made from
// the route when it takes one. Name it after the screen: `using SystemController = ScreenController<...>`.
template <class View, class Route>
class ScreenController : public BaseController {
public:
  void enter(const Route& route) {
    BaseController::enter();
    if constexpr (std::constructible_from<View, const Route&>) {
      runningScene().replaceView(engine::make<View>(route));
    } else {
      runningScene().replaceView(engine::make<View>());
    }
  }
  // Named after its screen: the template's own name says nothing of it.
  std::string name() const override { return base::typeName(typeid(View)); }
};

}  // namespace client
