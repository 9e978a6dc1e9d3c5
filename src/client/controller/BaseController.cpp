#include "client/controller/BaseController.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "client/controller/ControllerFactory.h"

namespace client {

void BaseController::enter() {
  base::log::info("BaseController enter: [{}] enter", base::typeName(typeid(*this)));
  ControllerFactory::Instance().markEntered(shared_from_this());
}

void BaseController::exit() { base::log::info("last controller:[{}] exit", base::typeName(typeid(*this))); }

}  // namespace client
