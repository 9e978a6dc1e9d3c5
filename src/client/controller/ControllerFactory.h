#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "base/Signal.h"
#include "client/controller/BaseController.h"
#include "client/model/Navigator.h"

namespace client {

// Creates controllers by kind and holds the current one. It is the running game's Navigator.
class ControllerFactory : public Navigator {
public:
  static constexpr double kFrameInterval = 1.0 / 30;
  static constexpr double kBattleFrameInterval = 1.0 / 50;

  static ControllerFactory& Instance() { return dynamic_cast<ControllerFactory&>(navigator()); }

  // Makes a controller class known, with every route that leads into it. An `enter` may refuse by giving
  // false.
  template <class Controller, class... Routes>
  void add() {
    (addRoute<Controller, Routes>(), ...);
  }

  // A new controller, not yet entered, which is the current one from now on. Null for a kind without a class.
  BaseController* create(ControllerType kind);

  // Null when there is none, or it is of another class.
  template <class Controller = BaseController>
  Controller* getCurController() const {
    return dynamic_cast<Controller*>(_curController.get());
  }
  ControllerType getCurrentControllerType() const override { return _currentControllerType; }
  void setCurrentControllerType(ControllerType kind) override { _currentControllerType = kind; }
  static int getControllerCount() { return kControllerCount; }

  // Enters the current screen again by the route that led there, so that it is built anew.
  bool reopen();

  // Emitted after a controller's `exit`, before the next one builds its screen.
  base::Signal<ControllerType> controllerLeft;

private:
  friend class BaseController;

  template <class Controller, class Route>
  void addRoute() {
    _creators[Route::kind] = [] { return std::make_shared<Controller>(); };
    _entries[typeid(Route)] = [](BaseController& controller, const std::any& route) {
      const auto enter = [&] {
        return static_cast<Controller&>(controller).enter(std::any_cast<const Route&>(route));
      };
      if constexpr (std::is_void_v<decltype(enter())>) {
        enter();
        return true;
      } else {
        return enter();
      }
    };
  }

  bool open(ControllerType kind, const std::any& route) override;
  void markEntered(std::shared_ptr<BaseController> controller);

  std::map<ControllerType, std::function<std::shared_ptr<BaseController>()>> _creators;
  std::map<std::type_index, std::function<bool(BaseController&, const std::any&)>> _entries;
  std::shared_ptr<BaseController> _curController;
  std::shared_ptr<BaseController> _lastEntered;
  ControllerType _currentControllerType = ControllerType::NONE;
  std::pair<ControllerType, std::any> _shownRoute;
};

}  // namespace client
