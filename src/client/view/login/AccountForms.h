#pragma once

#include "client/model/account/AccountProviders.h"

namespace engine {
class EditBox;
class Label;
class Layout;
}  // namespace engine

namespace client {

// The fields of the login and registration panels: it checks what was typed and sends it to the account
// centre.
class AccountForms {
public:
  enum class RegistMode { Regist, Bind };

  void init(engine::Layout& layout);

  void fillInStoredAccount();
  void clear();
  void submitLogin();
  void submitRegistration(RegistMode mode);
  // An empty text takes the last one away.
  void showError(FormMode form, const std::string& text);

private:
  engine::EditBox* _userName = nullptr;
  engine::EditBox* _password = nullptr;
  engine::EditBox* _regUserName = nullptr;
  engine::EditBox* _regPassword = nullptr;
  engine::EditBox* _regRepetition = nullptr;
  engine::Label* _labelError = nullptr;
  engine::Label* _labelRegError = nullptr;
};

}  // namespace client
