/*
 * Sends the claim for a gift and turns a successful reply into a list of gains, an updated bag and
 * an UPDATE_TIP notification.
 */
#include "client/model/activity/VipGifts.h"

#include "client/common/EventType.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/activity.pb.h"

namespace client {

VipGifts::VipGifts() : _claim(this, &VipGifts::onClaimed) {}

void VipGifts::askForVipGift() { _claim.send(proto::AskForVipGift()); }

void VipGifts::onClaimed(const Reply& reply) {
  // Cleared ahead of the check, so a refused claim leaves lastGains() empty.
  _gained.clear();
  if (reply.state() != reply.Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
  engine::notifications().post(EventType::UPDATE_TIP);
}

}  // namespace client
