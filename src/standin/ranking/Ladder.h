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
  // Now and then a made-up player below challenges the player.
  void onTick(Player& player) override;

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
  // The places that the ladder offers the player, best first.
  std::vector<Player*> nearest(Player& player);
  // Fights the defender's ladder line-up, moves the places, and gives both the report.
  proto::PVPRankMatchReport duel(Player& attacker, Player& defender, const proto::BattleFormation& lineUp,
                                 proto::NormalBattleResult* record);
  void challengeFrom(Player& challenger, Player& player);
  proto::PVPRankMatchSearchResultS2C offer(Player& player);
  int64_t cooldownLeft(Player& player) const;
  proto::FightErrorBS2CS::Error refusal(Player& player, int64_t target);
};

}  // namespace standin
