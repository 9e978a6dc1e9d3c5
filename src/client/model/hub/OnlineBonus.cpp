#include "client/model/hub/OnlineBonus.h"

#include <map>

#include "client/config/AllConfig.h"
#include "client/model/hub/Drops.h"
#include "config/activity.pb.h"

namespace client {

namespace {

constexpr int kOnlineBonusType = 3;

// A reward that the gift window has no picture for leaves its place empty.
GainedItem entryOf(const Reward& reward) {
  static const std::map<int, int> kIcons{
      {1, resource_icon::kExperience},       {2, resource_icon::kExperience}, {3, resource_icon::kExperience},
      {kRewardCoin, resource_icon::kCoin}, {kRewardMoney, resource_icon::kMoney}, {12, resource_icon::kLoyalty}};
  if (reward.type >= kRewardItem && reward.type <= kRewardCard) return GainedItem::from(reward);
  const auto icon = kIcons.find(reward.type);
  return icon == kIcons.end() ? GainedItem{} : GainedItem::picture(icon->second, reward.count);
}

}  // namespace

const std::vector<OnlineBonus::Step>& OnlineBonus::getOnlineBonusArray() {
  if (_steps) return *_steps;
  std::vector<Step> steps;
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() != kOnlineBonusType) continue;
    steps.push_back({row.condition(), {}});
    for (const auto& reward : getItemsWithDropsArray(row.bonus())) steps.back().bonus.push_back(entryOf(reward));
  }
  return _steps.emplace(std::move(steps));
}

}  // namespace client
