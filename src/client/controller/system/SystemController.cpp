/*
 * Ties the system route to the controller that the header composes.
 */
#include "client/controller/system/SystemController.h"

namespace client {

const ScreenDeclaration<SystemController, route::System> kSystemScreen;

}  // namespace client
