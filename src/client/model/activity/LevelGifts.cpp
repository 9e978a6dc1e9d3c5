#include "client/model/activity/LevelGifts.h"

#include <algorithm>

#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

bool hasKind(const RewardList& rewards, int type) {
  return std::ranges::any_of(rewards, [type](const Reward& reward) { return reward.type == type; });
}

}  // namespace

LevelGifts::LevelGifts() : _claim(this, &LevelGifts::onClaimed) {}

std::optional<LevelGifts::Bag> LevelGifts::fullBagFor(const RewardList& rewards) {
  if (hasKind(rewards, kRewardItem) && !package().checkItemBagEnoughSpace(1)) return Bag::Items;
  if (hasKind(rewards, kRewardCard) && !package().checkCardBagEnoughSpace(1)) return Bag::Cards;
  if (hasKind(rewards, kRewardEquipment) && !package().checkEquipBagEnoughSpace(1)) return Bag::Equipment;
  return std::nullopt;
}

void LevelGifts::askForLevelReward() { _claim.send(proto::AskForLevelReward()); }

void LevelGifts::onClaimed(const Reply& reply) {
  _gained.clear();
  if (reply.state() != reply.Ok) return;
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
}

}  // namespace client
