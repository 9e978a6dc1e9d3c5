#include "client/view/intro/CreateRoleView.h"

namespace client {

CreateRoleView::CreateRoleView() : BaseView("CreateRoleView") {}

}  // namespace client
