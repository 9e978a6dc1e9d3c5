#include "client/model/hub/RewardEntry.h"

#include <utility>

namespace client {

namespace {

constexpr int kStaminaIcon = 3059015;
constexpr std::pair<int, int> kIconsByRewardType[] = {
    {1, resource_icon::kExperience},       {2, resource_icon::kExperience},
    {3, resource_icon::kExperience},       {kRewardCoin, resource_icon::kCoin},
    {kRewardMoney, resource_icon::kMoney}, {kShownAsStamina, kStaminaIcon},
    {12, resource_icon::kLoyalty},
};

}  // namespace

std::optional<GainedItem> displayEntryOf(const Reward& reward) {
  if (reward.type >= kRewardItem && reward.type <= kRewardCard) return GainedItem::from(reward);
  for (const auto& [type, icon] : kIconsByRewardType) {
    if (type == reward.type) return GainedItem::picture(icon, reward.count);
  }
  return std::nullopt;
}

}  // namespace client
