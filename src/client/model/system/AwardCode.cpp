/*
 * Sends a typed code and turns the reply's error into text; screens act on the reply through
 * redeemed(), as the handler itself does nothing.
 */
#include "client/model/system/AwardCode.h"

#include "client/framework/Localization.h"
#include "protocol/system.pb.h"

namespace client {

AwardCode::AwardCode() : _redeem(this, &AwardCode::onRedeemed) {}

void AwardCode::redeem(const std::string& code) {
  if (code.empty()) return;
  proto::AwardCodeC2S request;
  request.set_code(code);
  _redeem.send(request);
}

std::string AwardCode::textOf(const Reply& reply) {
  switch (reply.error()) {
    case Reply::NO_ERROR_CODE: return _tr("exchange_success");
    case Reply::NOT_FOUND_CODE: return _tr("active_code_error");
    case Reply::CODE_IS_USEED: return _tr("active_code_used");
    case Reply::YOU_USED_CODE: return _tr("active_code_used_twice");
    // An error without a case of its own still gets a text, the general failure.
    default: return _tr("exchange_fail");
  }
}

}  // namespace client
