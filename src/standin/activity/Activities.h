#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Which activities run today.
class Activities : public Feature {
public:
  struct Run {
    const cfg::ActivityConfig* row;
    int64_t opens;
    int64_t closes;
  };

  using Feature::Feature;

  bool isRunning(const cfg::ActivityConfig& run, const Player& player) const;
  // The activity's run that is on for the player.
  std::optional<Run> findRun(int activity, const Player& player) const;

  void greet(Player& player) override { tellRuns(player); }
  void onNewDay(Player& player) override { tellRuns(player); }

private:
  Run datesOf(const cfg::ActivityConfig& run, const Player& player) const;
  bool runsWithin(const cfg::ActivityConfig& run, const Player& player, int64_t from, int64_t until) const;
  void tellRuns(const Player& player) const;
};

}  // namespace standin
