#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/model/item/Reward.h"

namespace client {

class ActivitySchedule;

struct Milestone {
  int64_t countCondition;
  RewardList bonus;
};

struct FestivalGifts {
  std::vector<RewardList> days;
  std::optional<int> rowId;
};

// What the running recharge, gold-spend and festival events give. Nothing while they do not run.
class EventGifts {
public:
  explicit EventGifts(const ActivitySchedule& schedule) : _schedule(schedule) {}

  std::vector<Milestone> getChargeBonus() const;
  std::vector<Milestone> getMoneyConsumeBonus() const;
  FestivalGifts getFestivalGifBonus() const;
  bool isFestivalGiftValid() const;

private:
  const ActivitySchedule& _schedule;
};

}  // namespace client
