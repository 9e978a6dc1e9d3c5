/*
 * Claims the festival gift and, when the server grants it, reads the gains from the reply's sync
 * before the package parses it.
 */
#include "client/model/activity/FestivalGift.h"

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/home.pb.h"

namespace client {

FestivalGift::FestivalGift() : _claim(this, &FestivalGift::onClaimed) {}

void FestivalGift::claim() { _claim.send(proto::FestivalGiftQueryC2S()); }

void FestivalGift::onClaimed(const Reply& reply) {
  // Cleared before the error check, so a refused claim leaves no earlier gains.
  _gained.clear();
  if (reply.error() != reply.NO_ERROR_CODE) return;
  _gained = package().getGainedItemsExt(reply.client());
  package().parseClientSyncMsg(reply.client());
}

}  // namespace client
