#include "client/view/system/SystemAwardCodeView.h"

#include "client/framework/Localization.h"
#include "client/helper/ccbHelper.h"
#include "client/model/Requests.h"
#include "engine/widget/EditBox.h"
#include "protocol/system.pb.h"

namespace client {
using Reply = proto::AwardCodeResultS2C;
namespace {

constexpr int kPriority = -128;

std::string textOf(Reply::Error word) {
  switch (word) {
    case Reply::NO_ERROR_CODE: return _tr("exchange_success");
    case Reply::NOT_FOUND_CODE: return _tr("active_code_error");
    case Reply::CODE_IS_USEED: return _tr("active_code_used");
    case Reply::YOU_USED_CODE: return _tr("active_code_used_twice");
    default: return _tr("exchange_fail");
  }
}

}  // namespace

SystemAwardCodeView::SystemAwardCodeView() : ModalPopup("SystemAwardCodeView", kPriority) {
  ccbRegisterPkg pkg(*this, "SystemAwardCodePopUpCCB");
  pkg.addProperty("sprite9AwardCode", _input);
  pkg.addFunc("okHandler", this, &SystemAwardCodeView::okHandler);
  pkg.addFunc("cancelHandler", this, &ModalPopup::close);
  loadPanel("SystemAwardCodePopUp.ccbi", pkg);
  growIn();
  net().registMsgCallback(this, &SystemAwardCodeView::onResult);
}

void SystemAwardCodeView::okHandler() {
  proto::AwardCodeC2S request;
  request.set_code(_input->text());
  if (!request.code().empty()) sendWithSpinner(request);
}

void SystemAwardCodeView::onResult(const Reply& reply) {
  prompts().hideLoading();
  if (reply.error() == Reply::NO_ERROR_CODE) close();
  prompts().alert(textOf(reply.error()));
}

}  // namespace client
