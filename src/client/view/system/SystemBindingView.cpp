/*
 * Checks the form before anything is sent, then leaves the binding to the account model and waits
 * for its finished event. A failed check puts its message in the error label; a successful binding
 * has the system screen build its panel anew and closes the form.
 */
#include "client/view/system/SystemBindingView.h"

#include "client/framework/Localization.h"
#include "client/model/account/AccountName.h"
#include "client/model/system/AccountBinding.h"
#include "client/view/system/SystemView.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"

namespace client {
namespace {

constexpr size_t kMinPasswordBytes = 6;
constexpr size_t kMaxPasswordBytes = 14;

}  // namespace

SystemBindingView::SystemBindingView(SystemView& screen) : ModalPopup("SystemBindingView") {
  setDelegate(&screen);
  engine::LayoutBinding binding(*this);
  binding.outlet("bindName", _name).outlet("bindPassword", _password);
  binding.outlet("bindRepetition", _repetition).outlet("labelError", _labelError);
  binding.on("okHandler", this, &SystemBindingView::okHandler);
  binding.on("cancelHandler", this, &ModalPopup::close);
  loadLayout(binding);
  listen(accountBinding().finished(), &SystemBindingView::onFinished);
}

std::string SystemBindingView::objection() const {
  // The first rule broken decides the message: the address, then the length, then the repetition.
  // The length is counted in bytes, not characters, so 6 and 14 pass while 5 and 15 are refused.
  const std::string password = _password->text();
  if (!AccountName::isRightEmail(_name->text())) return _tr("system_bind_bad_mail");
  if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes)
    return _tr("system_bind_bad_password");
  return password == _repetition->text() ? "" : _tr("psw_not_identical");
}

void SystemBindingView::okHandler() {
  _labelError->setText(objection());
  // An empty objection wipes an earlier message and lets the form go out.
  if (!_labelError->text().empty()) return;
  accountBinding().bind(_name->text(), _password->text());
}

void SystemBindingView::onFinished(const std::string&, bool isBound) {
  if (!isBound) return;
  if (SystemView* screen = getDelegate()) screen->updateView();
  close();
}

}  // namespace client
