/*
 * Ties the talent route to the controller that the header composes.
 */
#include "client/controller/talent/TalentController.h"

namespace client {

const ScreenDeclaration<TalentController, route::Talent> kTalentScreen;

}  // namespace client
