#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/model/item/Reward.h"
#include "schema/AllConfig.h"

// The standing offers of the activity hall. They follow from the tables and the player's counters alone.
// Each list starts with what the player claims next.
namespace client::welfare {

struct LevelGift {
  int level;
  RewardList data;
  bool hasFetched = false;
};

struct LevelGiftState {
  bool isClaimable = false;
  std::optional<int> firstLevel = {};
  bool isAllClaimed = true;
};

std::vector<LevelGift> getLevelBonus();
void sortBonus(std::vector<LevelGift>& gifts);
LevelGiftState getHasBonusForLevelup();

struct GrowthPlan {
  int level;
  int64_t money;
  int iconId;
  bool hasFetched;
};

bool getCanBuyGrowPlan();
std::vector<GrowthPlan> getAllGrowthPlans();
bool getCanFetchGrowBonus();

struct VipGift {
  int dayIndex;
  RewardList bonus;
  bool hasFetched;
  bool canFetched;
};

bool getCanFetchVipGif();
std::vector<VipGift> getAllVipBonus();

}  // namespace client::welfare
