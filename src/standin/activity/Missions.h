#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The seven-day event's missions and half-price offers. The part `proto::ActivityMissionInfos` holds them as
// the client was last told.
class Missions : public Feature {
public:
  explicit Missions(Game& game);

  void greet(Player& player) override;
  void onTick(Player& player) override;

private:
  // 0 while the event does not run.
  int64_t lastOpenDay(const Player& player) const;
  // Gives the missions that have moved.
  static proto::ActivityMissionInfos advance(Player& player);
  void claim(Request& request, const proto::ReqActivityMissionAward& message);
  void buy(Request& request, const proto::ReqGetOddsAward& message);
};

}  // namespace standin
