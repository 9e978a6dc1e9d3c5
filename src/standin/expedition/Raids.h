#pragma once

#include "protocol/battle.pb.h"
#include "protocol/expedition.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// The expedition: a paid search finds another player's defence, which the player may raid for its loot and
// for battle score; a player from the rank lists may be challenged and a raider paid back. Score gives the
// military rank, whose first reach pays an award, and the day's score a daily award; a win streak ended earns
// a bounty, and a beaten defender is protected for a while. Made-up players raid the player now and then, so
// that reports and enemies are real.
class Raids : public Feature {
public:
  explicit Raids(Game& game);

  void onTick(Player& player) override;
  void onNewDay(Player& player) override;

  // As every list shows the player.
  static proto::PlayerPVPBaseInfo recordOf(Player& player);
  // One fight against a defence; a made-up raider's too. Returns the report that both sides keep.
  // A made-up player's raid on the defence of another, whom it tells when online.
  void raidFrom(Player& raider, Player& defender);
  proto::PVPReport raid(Player& attacker, Player& defender, const proto::BattleFormation& lineUp,
                        proto::NormalBattleResult* record, int* stoppedStreak);

private:
  void query(Request& request, const proto::PVPQueryDataC2S&);
  void search(Request& request, const proto::PVPQueryTargetC2S&);
  void check(Request& request, const proto::PVPFightCheckC2S& message);
  void fight(Request& request, const proto::PVPFightReqC2S& message);
  void award(Request& request, const proto::PVPAwardC2S& message);
  void ranks(Request& request, const proto::PVPQueryRankC2S&);

  void payFirstReach(Player& player);
  proto::FightErrorBS2CS::Error refusal(Player& player, int64_t target, int type);
  proto::PVPTarget targetOf(Player& player, Player& target);
  std::vector<Player*> others(const Player& player);
  void fillRanks(Player& player, proto::PVPQueryDataResultS2C& reply);
};

}  // namespace standin
