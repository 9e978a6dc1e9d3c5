#pragma once

#include "client/view/component/BaseView.h"

namespace client {

class LoginView;

// The user agreement. When it closes it tells the login screen that opened it, if one did.
class RegistDocumentView : public BaseView {
public:
  explicit RegistDocumentView(LoginView* loginView = nullptr);
};

}  // namespace client
