/*
 * Sends the fund's purchase and claim requests and passes their granted replies on to the player
 * and the package. A refused purchase changes nothing, while a refused claim still empties the
 * last gains.
 */
#include "client/model/activity/GrowthFund.h"

#include "client/common/EventType.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/activity.pb.h"
#include "protocol/recharge.pb.h"

namespace client {
namespace {

constexpr int kActivitiesEntry = 3;

}  // namespace

GrowthFund::GrowthFund() : _buy(this, &GrowthFund::onBought), _claim(this, &GrowthFund::onClaimed) {}

void GrowthFund::buy() { _buy.send(proto::BuyVipTicketC2S()); }

// The message names no plan, so the choice is left to the server.
void GrowthFund::claimNext() { _claim.send(proto::AskForVipRebate()); }

void GrowthFund::onBought(const BuyReply& reply) {
  if (reply.error() != reply.NO_ERROR_CODE) return;
  player().setGrowPlanBuyFlag(1);
  package().parseClientSyncMsg(reply.client());
}

void GrowthFund::onClaimed(const ClaimReply& reply) {
  _gained.clear();
  if (reply.state() != reply.Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
  // Posted after the sync is parsed, so that whoever redraws on it reads the state after the
  // claim.
  engine::notifications().post(EventType::UPDATE_TIP);
  prompts().updateBottomTip(kActivitiesEntry);
}

}  // namespace client
