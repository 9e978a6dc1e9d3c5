/*
 * Links reward types to the pictures of a gift window through one table, read from type to picture
 * and, for the grade, from picture back to type.
 */
#include "client/model/hub/RewardEntry.h"

#include <utility>

#include "client/config/AllConfig.h"
#include "config/item.pb.h"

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
  // Types in this range are listed as the thing itself; the others need a row in the icon table.
  if (reward.type >= kRewardItem && reward.type <= kRewardCard) return GainedItem::from(reward);
  for (const auto& [type, icon] : kIconsByRewardType) {
    if (type == reward.type) return GainedItem::picture(icon, reward.count);
  }
  return std::nullopt;
}

std::optional<int> resourceGradeOf(const IconId& icon) {
  const int* id = std::get_if<int>(&icon);
  if (!id) return std::nullopt;
  for (const auto& [type, picture] : kIconsByRewardType) {
    if (picture != *id) continue;
    // Types 1, 2 and 3 share a picture, so a type without an item row does not end the search; the
    // next one with that picture is tried.
    if (const auto* row = AllConfig::item().find(type)) return row->rare();
  }
  return std::nullopt;
}

}  // namespace client
