/*
 * Hands the typed text to the award code model when OK is pressed, then waits for the model's
 * redeemed event to bring the server's reply.
 */
#include "client/view/system/SystemAwardCodeView.h"

#include "client/model/Prompts.h"
#include "client/model/system/AwardCode.h"
#include "engine/widget/EditBox.h"
#include "protocol/system.pb.h"

namespace client {
namespace {

constexpr int kPriority = -128;

}  // namespace

SystemAwardCodeView::SystemAwardCodeView() : ModalPopup("SystemAwardCodeView", kPriority) {
  engine::LayoutBinding binding(*this);
  binding.outlet("sprite9AwardCode", _input);
  binding.on("okHandler", [this] { awardCode().redeem(_input->text()); });
  binding.on("cancelHandler", this, &ModalPopup::close);
  loadLayout(binding);
  listen(awardCode().redeemed(), &SystemAwardCodeView::onRedeemed);
}

void SystemAwardCodeView::onRedeemed(const proto::AwardCodeResultS2C& reply) {
  if (reply.error() == reply.NO_ERROR_CODE) close();
  // Success and refusal both get an alert; on success the popup has closed by then.
  prompts().alert(AwardCode::textOf(reply));
}

}  // namespace client
