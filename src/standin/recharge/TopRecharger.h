#pragma once

#include "protocol/home.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// The player who had recharged the most when the day began, whom the others may praise.
class TopRecharger : public Feature {
public:
  explicit TopRecharger(Game& game);

  void onStart() override { crown(); }
  void onWorldTick() override { crown(); }
  void greet(Player& player) override { player.send(describe()); }

private:
  void crown();
  proto::RechargeMaxInfo describe();
  const cfg::recharge_maxConfig& bonusRow();
  void praise(Request& request, const proto::ReqGiveLike&);
  void claim(Request& request, const proto::ReqGetLikeAward&);
};

}  // namespace standin
