#pragma once

#include "client/view/component/popup/ModalPopup.h"

namespace client {

class LoginView;

// The user agreement. When it closes it tells the login screen that opened it, if one did.
class RegistDocumentView : public ModalPopup {
public:
  static constexpr int kDim = 125;
  // Only the Japanese build's agreement has halves.
  enum class Kind { Whole, FirstHalf, SecondHalf };

  explicit RegistDocumentView(LoginView* loginView = nullptr, Kind kind = Kind::Whole);

  void close() override;

private:
  base::Weak<LoginView> _loginView;
};

}  // namespace client
