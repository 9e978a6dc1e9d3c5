#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Which activities run today, and how far the seven-day event's goals have come.
class Activities : public Feature {
public:
  using Feature::Feature;

  bool isRunning(const cfg::ActivityConfig& run, const Player& player) const;

  void greet(Player& player) override;
  void onNewDay(Player& player) override { tellRuns(player); }

private:
  bool runsWithin(const cfg::ActivityConfig& run, const Player& player, int64_t from, int64_t until) const;
  void tellRuns(const Player& player) const;
};

}  // namespace standin
