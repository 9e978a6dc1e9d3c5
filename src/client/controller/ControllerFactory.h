#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "base/Signal.h"
#include "client/controller/BaseController.h"
#include "client/model/Navigator.h"
#include "client/model/hub/BackStack.h"

namespace client {

// Where the back button leads from a screen: the back stack remembers it as `type`, with what `data` takes
// from its route. A screen without one is not remembered, and its back button leads to the screen before.
template <class Route>
struct BackEntry {
  ViewType type = ViewType::none;
  ViewData (*data)(const Route&) = nullptr;
  // For a screen that is remembered as one kind or another by its route; `type` when null.
  ViewType (*typeOf)(const Route&) = nullptr;
};

// Creates controllers by kind and holds the current one. It is the running game's Navigator.
class ControllerFactory : public Navigator {
public:
  static constexpr double kFrameInterval = 1.0 / 30;
  static constexpr double kBattleFrameInterval = 1.0 / 50;

  static ControllerFactory& Instance() { return dynamic_cast<ControllerFactory&>(navigator()); }

  // Makes a route into a controller class known. An `enter` may refuse by giving false; once it has
  // entered, the back stack records the entry.
  template <class Controller, class Route>
  void add(BackEntry<Route> back = {}) {
    _creators[Route::kind] = [] { return std::make_shared<Controller>(); };
    _entries[typeid(Route)] = [this, back](BaseController& controller, const std::any& any) {
      const Route& route = std::any_cast<const Route&>(any);
      const auto enter = [&] { return static_cast<Controller&>(controller).enter(route); };
      if constexpr (std::is_void_v<decltype(enter())>) {
        enter();
      } else if (!enter()) {
        return false;
      }
      remember(back.typeOf ? back.typeOf(route) : back.type, back.data ? back.data(route) : ViewData{});
      return true;
    };
  }

  // Several routes into one controller, none of them remembered by the back stack.
  template <class Controller, class... Routes>
  requires(sizeof...(Routes) > 1) void add() { (add<Controller, Routes>(), ...); }

  // The back button's and the back key's road, on every screen.
  void goBack() override;
  bool hasScreen(ControllerType kind) const override { return _creators.contains(kind); }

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

  void remember(ViewType type, ViewData data);
  bool open(ControllerType kind, const std::any& route) override;
  void markEntered(std::shared_ptr<BaseController> controller);

  std::map<ControllerType, std::function<std::shared_ptr<BaseController>()>> _creators;
  std::map<std::type_index, std::function<bool(BaseController&, const std::any&)>> _entries;
  std::shared_ptr<BaseController> _curController;
  std::shared_ptr<BaseController> _lastEntered;
  ControllerType _currentControllerType = ControllerType::NONE;
  bool _isRemembered = false;  // The current screen is the back stack's last entry.
  std::pair<ControllerType, std::any> _shownRoute;
};

}  // namespace client
