#include "client/view/login/AccountForms.h"

#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/model/account/Account.h"
#include "client/model/account/AccountName.h"
#include "client/model/hub/GameData.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 22;
constexpr size_t kLongestName = 50;
constexpr size_t kLongestNewPassword = 15;
constexpr size_t kLongestPassword = 50;

EditBox* nameBox(Node& background) {
  return UIHelper::convertBgToEditBox(
             &background,
             {.placeholder = _tr("login_username_tip2"), .fontSize = kFontSize, .maxLength = kLongestName})
      .get();
}

EditBox* passwordBox(Node& background, std::string placeholder) {
  return UIHelper::convertBgToEditBox(&background, {.placeholder = std::move(placeholder),
                                                    .fontSize = kFontSize,
                                                    .isPassword = true,
                                                    .maxLength = kLongestNewPassword})
      .get();
}

// These give the complaint, or an empty text.
std::string checkPair(const std::string& name, const std::string& password) {
  if (!AccountName::isRightUserName(name) || name.size() > kLongestName) return _tr("pls_input_correct_mail");
  return password.empty() ? _tr("empty_psw") : "";
}

std::string checkLogin(const std::string& name, const std::string& password) {
  if (std::string complaint = checkPair(name, password); !complaint.empty()) return complaint;
  return password.size() > kLongestPassword ? _tr("pls_input_correct_psw") : "";
}

std::string checkRegistration(const std::string& name, const std::string& password,
                              const std::string& repetition) {
  if (std::string complaint = checkPair(name, password); !complaint.empty()) return complaint;
  if (repetition.empty()) return _tr("pls_input_psw2");
  if (repetition != password) return _tr("psw_not_identical");
  return password.size() > kLongestNewPassword ? _tr("pls_input_correct_psw") : "";
}

}  // namespace

void AccountForms::init(Layout& layout) {
  _userName = nameBox(layout.get("scaleUserNo"));
  _password = passwordBox(layout.get("bgPassword"), _tr("pls_input_psw"));
  _regUserName = nameBox(layout.get("scaleUserNoReg"));
  _regPassword = passwordBox(layout.get("bgPasswordReg"), _tr("pls_input_psw"));
  _regRepetition = passwordBox(layout.get("bgPasswordReputReg"), _tr("pls_input_psw2"));
  _labelError = &layout.get<Label>("labelError");
  _labelRegError = &layout.get<Label>("labelRegError");
}

void AccountForms::fillInStoredAccount() {
  const Account& account = gameData().getCurrentAccount();
  _userName->setText(account.getCentreName());
  _password->setText(account.getCentrePassword());
}

void AccountForms::clear() {
  for (EditBox* box : {_userName, _password, _regUserName, _regPassword, _regRepetition}) box->setText("");
}

void AccountForms::submitLogin() {
  const std::string complaint = checkLogin(_userName->text(), _password->text());
  showError(FormMode::Login, complaint);
  if (complaint.empty()) AccountProviders::Instance().logIn(_userName->text(), _password->text());
}

void AccountForms::submitRegistration(RegistMode mode) {
  const std::string complaint =
      checkRegistration(_regUserName->text(), _regPassword->text(), _regRepetition->text());
  showError(FormMode::Register, complaint);
  if (!complaint.empty()) return;
  if (mode == RegistMode::Bind) {
    AccountProviders::Instance().bind(_regUserName->text(), _regPassword->text());
  } else {
    AccountProviders::Instance().regist(_regUserName->text(), _regPassword->text());
  }
}

void AccountForms::showError(FormMode form, const std::string& text) {
  if (form != FormMode::None) (form == FormMode::Login ? _labelError : _labelRegError)->setText(text);
}

}  // namespace client
