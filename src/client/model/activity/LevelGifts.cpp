/*
 * Asks for the next level gift and, on an Ok, reads the gains from the reply's sync before the
 * package parses it.
 */
#include "client/model/activity/LevelGifts.h"

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/activity.pb.h"

namespace client {

LevelGifts::LevelGifts() : _claim(this, &LevelGifts::onClaimed) {}

void LevelGifts::askForLevelReward() { _claim.send(proto::AskForLevelReward()); }

void LevelGifts::onClaimed(const Reply& reply) {
  // Cleared before the state check, so a refusal leaves no earlier gains.
  _gained.clear();
  if (reply.state() != reply.Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
}

}  // namespace client
