#include "client/controller/mail/MailController.h"

namespace client {

// Back leads to the city, not to whatever came before.
const ScreenDeclaration<MailController, route::Mail> kMailScreen;

}  // namespace client
