#pragma once

#include <memory>
#include <string>

#include "base/Owner.h"
#include "client/common/ControllerType.h"

namespace client {

// Drives one family of screens. A subclass has an `enter` for each of its routes (model/Routes.h), which
// calls the base `enter` first and then hands its view to the scene.
class BaseController : public base::Owner, public std::enable_shared_from_this<BaseController> {
public:
  virtual ~BaseController() = default;

  ControllerType getControllerType() const { return _controllerType; }

  // Called when the next controller is entered.
  virtual void exit();
  // The controller's class, as the log names it.
  virtual std::string name() const;

protected:
  // Leaves the controller that was entered before, which may be this one.
  void enter();

private:
  friend class ControllerFactory;
  ControllerType _controllerType = ControllerType::NONE;
};

}  // namespace client
