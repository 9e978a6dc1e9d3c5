#pragma once

#include <bitset>
#include <cstdint>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class VipState;
}

namespace client {

// The player's VIP level, gifts and growth plan.
class PlayerVip {
public:
  void updateVipState(const proto::VipState& state);

  int getVipLevel() const { return _vipLevel; }
  int getVipExp() const { return _vipExp; }
  int getMaxVipLevel() const;
  // The row of vipinitdata that holds the player's privileges.
  int getVipLevelId() const;
  bool isVipState() const { return _vipLevel > 0; }

  // Whether the timed VIP period is running.
  bool getIsVipState() const;
  int64_t getVipEndTime() const { return _endTime; }
  int64_t getLastVipGifTime() const { return _lastGiftTime; }
  bool checkCanFetchVipGif() const;
  int getRewardCountForVipGif() const { return _giftsClaimed; }
  // Whether the gift pack of this VIP level has been bought.
  bool getVipBuyRecord(int level) const { return isPackLevel(level) && _packsBought[level]; }

  int getRewardCountForGrowPlan() const { return _growPlanRewards; }
  int getGrowPlanBuyFlag() const { return _growPlanBuyFlag; }
  void setGrowPlanBuyFlag(int flag) { _growPlanBuyFlag = flag; }

protected:
  void setVip(int level, int experience);
  int getVipSpiritBonus() const;

private:
  static constexpr int kPackCount = 13;
  static bool isPackLevel(int level) { return level >= 0 && level < kPackCount; }

  int _vipLevel = 0;
  int _vipExp = 0;
  int64_t _endTime = 0;
  int64_t _lastGiftTime = 0;
  int _giftsClaimed = 0;
  int _growPlanRewards = 0;
  int _growPlanBuyFlag = 0;
  std::bitset<kPackCount> _packsBought;
};

}  // namespace client
