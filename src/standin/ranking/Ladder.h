#pragma once

#include "protocol/battle.pb.h"
#include "protocol/rank_match.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// The ranked ladder: places, the three opponents on offer, tries, the cooldown and the reports. An
// opponent defends with the line-up saved for the ladder; a win over a better place takes it.
class Ladder : public Feature {
public:
  explicit Ladder(Game& game);

  void onNewDay(Player& player) override;

  // What the ladder shows of a player's defence beside the name.
  static int64_t strengthOf(Player& player);

private:
  void query(Request& request, const proto::PVPRankMatchQueryC2S&);
  void search(Request& request, const proto::PVPRankMatchSearchC2S&);
  void check(Request& request, const proto::PVPRankMatchFightCheckC2S& message);
  void fight(Request& request, const proto::PVPRankMatchFightReqC2S& message);
  void clearCooldown(Request& request, const proto::PVPRankMatchClearCDC2S&);
  void buyCount(Request& request, const proto::PVPRankMatchBuyCountC2S&);

  int placeOf(Player& player);
  proto::PVPRankMatchPlayer recordOf(Player& player);
  proto::PVPRankMatchSearchResultS2C offer(Player& player);
  int64_t cooldownLeft(Player& player) const;
  proto::FightErrorBS2CS::Error refusal(Player& player, int64_t target);
};

}  // namespace standin
