#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "schema/AllConfig.h"

namespace Trelvonic::Config {
class IntArray;
}

namespace client {

// The types of rewards and costs. One that is not named here is the resource with that row of the item table.
inline constexpr int kRewardExperience = 1;
inline constexpr int kRewardCoin = 4;
inline constexpr int kRewardMoney = 5;
inline constexpr int kRewardItem = 6;
inline constexpr int kRewardEquipment = 7;
inline constexpr int kRewardCard = 8;
// A resource that is shown by its picture alone.
inline constexpr int kRewardPicture = 88;

// Config ids below this one name resources.
inline constexpr int kResourceIdLimit = 100;

// The table that a config id belongs to; resources count as items.
enum class ConfigKind { Unknown, Card, Item, Equipment };
ConfigKind configKindOf(int configId);

// A reward or a cost, as the tables write it.
struct Reward {
  int type = 0;
  int configId = 0;
  int64_t count = 0;

  // Numbers that the triple lacks read as 0.
  static Reward from(const cfg::IntArray& triple);
  bool operator==(const Reward&) const = default;
};
using RewardList = std::vector<Reward>;

// A row's list of triples, in order.
template <class Triples>
RewardList rewardsFrom(const Triples& triples) {
  RewardList rewards;
  for (const cfg::IntArray& triple : triples) rewards.push_back(Reward::from(triple));
  return rewards;
}

// No picture, a resource id, or a picture's name ("#" starts that of a frame).
using IconId = std::variant<std::monostate, int, std::string>;

// Something gained, as toasts and reward popups show it: by its icon if it has one, else by type and config
// id.
struct GainedItem {
  int iType = 0;
  int configId = 0;
  IconId iconId = {};
  int64_t count = 0;

  static GainedItem picture(IconId icon, int64_t count) {
    return {kRewardPicture, 0, std::move(icon), count};
  }
  static GainedItem from(const Reward& reward) { return {reward.type, reward.configId, {}, reward.count}; }
  bool operator==(const GainedItem&) const = default;
};
using GainedItems = std::vector<GainedItem>;

// The pictures of the resources.
namespace resource_icon {
inline constexpr int kCoin = 3050050;
inline constexpr int kMoney = 3050049;
inline constexpr int kExperience = 3059022;
inline constexpr int kCardSoul = 3059046;
inline constexpr int kRankPoint = 3050070;
inline constexpr int kGuildPoint = 3050071;
inline constexpr int kBablePoint = 3059072;
inline constexpr int kTalentPoint = 3059000;
inline constexpr int kToken = 3059001;
inline constexpr int kLoyalty = 3050003;
inline constexpr char kSpirit[] = "#playstates-image-tili.png";
}  // namespace resource_icon

}  // namespace client
