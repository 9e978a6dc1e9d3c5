#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/mail/MailListView.h"

namespace client {

// Shows the mailbox on its system tab, or on its personal tab with a letter to the recipient begun.
using MailController = ScreenController<MailListView, route::Mail>;

}  // namespace client
