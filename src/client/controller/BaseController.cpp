/*
 * Logs a controller's entry and exit, and on entry registers it with the factory, which then exits
 * the controller entered before it.
 */
#include "client/controller/BaseController.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "client/controller/ControllerFactory.h"

namespace client {

void BaseController::enter() {
  base::log::info("BaseController enter: [{}] enter", name());
  // `shared_from_this` throws unless a `shared_ptr` already owns the controller, as one from the
  // factory's creators is.
  ControllerFactory::Instance().markEntered(shared_from_this());
}

void BaseController::exit() { base::log::info("last controller:[{}] exit", name()); }

std::string BaseController::name() const { return base::typeName(typeid(*this)); }

}  // namespace client
