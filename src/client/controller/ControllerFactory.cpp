/*
 * Turns a route into the current controller and carries out the change from one controller to the
 * next. `open` has `create` install the new controller, then runs the entry stored for the route's
 * type; the base `enter` comes back through `markEntered`, which exits the one before. The current
 * and the last entered controller are therefore held apart: between creation and entry they
 * differ, and a refusal puts back only the current one.
 */
#include "client/controller/ControllerFactory.h"

#include "base/Log.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "engine/core/Scheduler.h"

namespace client {
namespace {

bool namesAScreen(ControllerType kind) {
  const int number = static_cast<int>(kind);
  return number > 0 && number < kControllerCount && kind != ControllerType::EQUIPMENT_CONTROLLER;
}

}  // namespace

// A refused kind leaves the screen that shows as it is, down to a battle's frame rate.
BaseController* ControllerFactory::create(ControllerType kind) {
  if (!namesAScreen(kind)) {
    base::log::error("Can not create NONE type controller");
    return nullptr;
  }
  const auto creator = _creators.find(kind);
  if (creator == _creators.end()) {
    base::log::info("Controller type {} has no screen in this build", static_cast<int>(kind));
    prompts().toast(_tr("feature_not_open"));
    return nullptr;
  }

  engine::scheduler().setFrameInterval(kind == ControllerType::BATTLE_CONTROLLER ? kBattleFrameInterval
                                                                                 : kFrameInterval);
  auto controller = creator->second();
  controller->_controllerType = _currentControllerType = kind;
  // The old controller lives until the frame ends, so a call still running inside it keeps its
  // object.
  engine::scheduler().keepUntilFrameEnd(std::exchange(_curController, controller));
  return controller.get();
}

// An entry that refuses leaves the controller of the screen that shows in charge.
bool ControllerFactory::open(ControllerType kind, const std::any& route) {
  const auto previous = _curController;
  const ControllerType previousKind = _currentControllerType;
  BaseController* controller = create(kind);
  if (!controller) return false;
  // `at` throws for a route type that was never added; a creator for the kind does not prove that
  // there is an entry, so `add` stores both.
  if (!_entries.at(route.type())(*controller, route)) {
    // Undoes the three things `create` changed: the current controller, its type and the frame
    // interval.
    engine::scheduler().keepUntilFrameEnd(std::exchange(_curController, previous));
    _currentControllerType = previousKind;
    engine::scheduler().setFrameInterval(
        previousKind == ControllerType::BATTLE_CONTROLLER ? kBattleFrameInterval : kFrameInterval);
    return false;
  }
  _shownRoute = {kind, route};
  return true;
}

bool ControllerFactory::reopen() {
  // A screen entered by another way than a route cannot be entered again.
  if (_shownRoute.first != _currentControllerType || !_shownRoute.second.has_value()) return false;
  // A copy, because `open` takes the route by reference and assigns `_shownRoute` while still
  // using it.
  const auto [kind, route] = _shownRoute;
  return open(kind, route);
}

void ControllerFactory::remember(ViewType type, ViewData data) {
  _isRemembered = type != ViewType::none;
  if (_isRemembered) gameData().pushViewType(type, data);
}

void ControllerFactory::goBack() {
  // A remembered screen is itself the last entry, so the stack must step back past it. For one
  // that is not, the last entry is already the screen before.
  if (_isRemembered) return gameData().gotoPreView();
  goBackTo(gameData().lastViewType());
}

void ControllerFactory::markEntered(std::shared_ptr<BaseController> controller) {
  // Emptied before `exit` runs, so that an entry made from inside `exit` does not leave the same
  // controller twice.
  if (const auto previous = std::exchange(_lastEntered, nullptr)) {
    engine::scheduler().keepUntilFrameEnd(previous);
    base::guarded([&] { previous->exit(); });
    controllerLeft.emit(previous->getControllerType());
  }
  _lastEntered = std::move(controller);
}

}  // namespace client
