/*
 * Builds a list of timed gifts from the bonus table at the first request and keeps it, and claims
 * a due gift, whose granted reply is first read for the gained items and then merged into the
 * inventory.
 */
#include "client/model/hub/OnlineBonus.h"

#include "client/config/AllConfig.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/RewardEntry.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "protocol/player.pb.h"

namespace client {

namespace {

constexpr int kOnlineBonusType = 3;

// A reward that the gift window has no picture for leaves its place empty.
GainedItem entryOf(const Reward& reward) {
  // displayEntryOf does have a picture for the stamina type, so that type has to be ruled out
  // before the call.
  return reward.type == kShownAsStamina ? GainedItem{} : displayEntryOf(reward).value_or(GainedItem{});
}

}  // namespace

OnlineBonus::OnlineBonus() : _claim(this, &OnlineBonus::onClaimed) {}

void OnlineBonus::claim() { _claim.send(proto::AskForOnlineReward()); }

void OnlineBonus::onClaimed(const Reply& reply) {
  // Cleared before the state is checked, so a refused claim leaves no items of an earlier one.
  _gained.clear();
  if (reply.state() != Reply::Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
}

const std::vector<OnlineBonus::Step>& OnlineBonus::getOnlineBonusArray() {
  if (_steps) return *_steps;
  std::vector<Step> steps;
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() != kOnlineBonusType) continue;
    steps.push_back({row.condition(), {}});
    for (const auto& reward : getItemsWithDropsArray(row.bonus()))
      steps.back().bonus.push_back(entryOf(reward));
  }
  return _steps.emplace(std::move(steps));
}

}  // namespace client
