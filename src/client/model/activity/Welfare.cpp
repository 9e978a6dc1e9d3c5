/*
 * Builds the lists of level gifts, growth plans and VIP days afresh on each call from config rows
 * and the player's counters; nothing is cached. All three lists pass through fetchedLast, so the
 * checks for levels and growth plans need just the front entry: if that one is fetched, all are.
 */
#include "client/model/activity/Welfare.h"

#include <algorithm>

#include "client/config/AllConfig.h"
#include "client/model/hub/Drops.h"
#include "client/model/player/Player.h"
#include "config/activity.pb.h"
#include "config/vip.pb.h"

namespace client::welfare {
namespace {

constexpr int kLevelGiftType = 5;
constexpr int kVipGiftCycle = 7;

template <class Entry>
std::vector<Entry> fetchedLast(std::vector<Entry> entries) {
  // The partition must be stable to keep each half in its order: levels 10 (fetched), 20, 30
  // become 20, 30, 10.
  std::ranges::stable_partition(entries, [](const Entry& entry) { return !entry.hasFetched; });
  return entries;
}

}  // namespace

std::vector<LevelGift> getLevelBonus() {
  std::vector<LevelGift> gifts;
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() == kLevelGiftType) gifts.push_back({row.condition(), getItemsWithDropsArray(row.bonus())});
  }
  sortBonus(gifts);
  // The counter tells how many gifts were taken, not which, so the list must be sorted by level
  // first. A counter of 2 marks places 0 and 1.
  for (int place = 0; place < std::ssize(gifts); ++place)
    gifts[place].hasFetched = place < player().getLevelReward();
  return fetchedLast(std::move(gifts));
}

void sortBonus(std::vector<LevelGift>& gifts) { std::ranges::stable_sort(gifts, {}, &LevelGift::level); }

LevelGiftState getHasBonusForLevelup() {
  const std::vector<LevelGift> gifts = getLevelBonus();
  if (gifts.empty()) return {};
  const LevelGift& next = gifts.front();
  return {.isClaimable = !next.hasFetched && next.level <= player().getLevel(),
          .firstLevel = next.level,
          .isAllClaimed = next.hasFetched};
}

bool getCanBuyGrowPlan() { return AllConfig::vipinitdata().at(player().getVipLevelId()).vip_cultivate() > 0; }

std::vector<GrowthPlan> getAllGrowthPlans() {
  std::vector<GrowthPlan> plans;
  for (const auto& row : AllConfig::rebate()) {
    plans.push_back({row.active_level(), row.gain_gold(), row.icon_pic(),
                     row.id() <= player().getRewardCountForGrowPlan()});
  }
  return fetchedLast(std::move(plans));
}

bool getCanFetchGrowBonus() {
  if (!getCanBuyGrowPlan()) return false;
  const std::vector<GrowthPlan> plans = getAllGrowthPlans();
  return !plans.empty() && !plans.front().hasFetched && player().getLevel() >= plans.front().level;
}

bool getCanFetchVipGif() { return player().getIsVipState() && player().checkCanFetchVipGif(); }

std::vector<VipGift> getAllVipBonus() {
  // The counter wraps after seven gifts: 6 taken gives day 7, and 7 taken gives day 1 again.
  const int today = player().getRewardCountForVipGif() % kVipGiftCycle + 1;
  std::vector<VipGift> gifts;
  for (const auto& row : AllConfig::vipsignup()) {
    gifts.push_back({row.id(), rewardsFrom(row.bonus()), row.id() < today,
                     row.id() == today && player().checkCanFetchVipGif()});
  }
  return fetchedLast(std::move(gifts));
}

}  // namespace client::welfare
