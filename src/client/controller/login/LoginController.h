#pragma once

#include "base/Weak.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"

namespace client {

class LoginView;

// The first screen, to which every session that ends comes back.
class LoginController : public BaseController {
public:
  void enter(const route::Login& route);
  void exit() override;

  // Ends the session for good: no reconnect follows. `confirm` also asks whether to forget the account.
  void logout(bool confirm = false);
  void sdkLogout();
  void setSwitchFlag(bool switchesAccount);

private:
  base::Weak<LoginView> _view;
};

}  // namespace client
