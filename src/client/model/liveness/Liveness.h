#pragma once

#include <vector>

#include "base/Owner.h"
#include "base/Service.h"
#include "client/model/hub/Feature.h"
#include "client/model/item/Reward.h"
#include "client/model/player/PlayerLiveness.h"

namespace client {

// The rules of daily activity: its rewards, its unlocked items and its red dots. The figures are the
// player's.
class Liveness : public base::Service<Liveness>, public base::Owner {
public:
  struct Box {
    int value = 0;  // The day's points that open it.
    GainedItems bonus;
  };
  struct WeekBand {
    int minVal = 0;
    int maxVal = 0;
    GainedItems bonus;
  };

  Liveness();

  // The rewards are those of the player's present level.
  static std::vector<Box> getLivenessBonusArray();
  static std::vector<WeekBand> getWeekBonusInfo();

  static Gate getConditionByType(int type);
  // The unlocked items, unfinished ones first.
  static std::vector<LivenessItem> getValidLivenessItems();

  static bool checkHasTipForItem(const LivenessItem& item);
  static bool hasNewItemToFinish();
  static bool canFetchLivenessAwards();

private:
  void updateLiveness(const proto::LivenessProgressB2C& progress);
};

}  // namespace client
