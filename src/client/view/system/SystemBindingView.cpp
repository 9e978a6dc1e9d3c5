#include "client/view/system/SystemBindingView.h"

#include "client/controller/system/SystemController.h"
#include "client/framework/Localization.h"
#include "client/helper/ccbHelper.h"
#include "client/model/account/AccountName.h"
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
  ccbRegisterPkg pkg(*this);
  pkg.addProperty("bindName", _name).addProperty("bindPassword", _password);
  pkg.addProperty("bindRepetition", _repetition).addProperty("labelError", _labelError);
  pkg.addFunc("okHandler", this, &SystemBindingView::okHandler);
  pkg.addFunc("cancelHandler", this, &ModalPopup::close);
  loadPanel("SystemPopUp.ccbi", pkg);
  growIn();
}

std::string SystemBindingView::objection() const {
  const std::string password = _password->text();
  if (!AccountName::isRightEmail(_name->text())) return _tr("system_bind_bad_mail");
  if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes)
    return _tr("system_bind_bad_password");
  return password == _repetition->text() ? "" : _tr("psw_not_identical");
}

void SystemBindingView::okHandler() {
  _labelError->setText(objection());
  if (!_labelError->text().empty()) return;
  const auto onBound = [this] {
    getDelegate()->updateView();
    close();
  };
  getDelegate()->getDelegate()->bindAccount(_name->text(), _password->text(), {this, onBound});
}

}  // namespace client
