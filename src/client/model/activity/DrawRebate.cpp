#include "client/model/activity/DrawRebate.h"

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/draw.pb.h"

namespace client {

// The tab shows no spinner for a claim: a reply that never comes leaves it as it was.
DrawRebate::DrawRebate() : _claim(this, &DrawRebate::onClaimed, RequestWait::None) {
  _claim.replied().connect(this, [this](const Reply& reply) {
    if (std::exchange(_isOwnAnswer, false)) _claimed.emit(reply);
  });
}

void DrawRebate::claim(int rebateId) {
  proto::QueryDrawCardRebateC2S request;
  request.set_id(rebateId);
  _claim.send(request);
}

void DrawRebate::onClaimed(const Reply& reply) {
  _isOwnAnswer = _claim.pending();
  if (!_isOwnAnswer) return;
  _gained.clear();
  if (reply.error() != Reply::NO_ERROR_CODE) return;
  _gained = package().getGainedItemsExt(reply.client());
  package().parseClientSyncMsg(reply.client());
}

}  // namespace client
