/*
 * Buys the pack of one VIP level and turns a successful reply into a list of gains and an updated
 * bag.
 */
#include "client/model/activity/VipPacks.h"

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/activity.pb.h"

namespace client {

VipPacks::VipPacks() : _buy(this, &VipPacks::onBought) {}

void VipPacks::buyVipGift(int vipLevel) {
  proto::BuyVipGiftC2S ask;
  ask.set_vip_level(vipLevel);
  _buy.send(ask);
}

void VipPacks::onBought(const Reply& reply) {
  // A refused purchase thus leaves lastGains() empty.
  _gained.clear();
  if (reply.error() != Reply::NO_ERROR_CODE) return;
  _gained = package().getGainedItemsExt(reply.client());
  package().parseClientSyncMsg(reply.client());
}

}  // namespace client
