/*
 * Expands drop rows into one flat reward list, in the order of the ids and with duplicates kept.
 */
#include "client/model/hub/Drops.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/player/Player.h"
#include "config/item.pb.h"

namespace client {

RewardList getItemsWithDropsArray(std::span<const int> dropIds, std::optional<int> level) {
  if (!level) level = player().getLevel();
  RewardList rewards;
  for (const int dropId : dropIds) {
    const auto* drop = AllConfig::drop().find(dropId);
    if (!drop) base::log::warning("No drop {}", dropId);
    // Both bounds belong to the range: a row for levels 10 to 20 holds at 10 and at 20. An unknown
    // id is logged and skipped, and the others still count.
    if (!drop || *level < drop->min_level() || *level > drop->max_level()) continue;
    for (const Reward& reward : getAllItemsOfDrop(dropId)) rewards.push_back(reward);
  }
  return rewards;
}

RewardList getAllItemsOfDrop(int dropId) {
  RewardList rewards;
  const auto* drop = AllConfig::drop().find(dropId);
  if (!drop) return rewards;
  for (const auto& triple : drop->drop_data()) {
    Reward& reward = rewards.emplace_back(Reward::from(triple));
    // Changes the copy in the list, not the table's row.
    if (reward.configId <= 0) reward.configId = reward.type;
  }
  return rewards;
}

}  // namespace client
