#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The draw rebate offers (1002 for one draw, 1003 for ten): the gold paid for draws while an offer runs waits
// as its pending amount, is released from the offer's release time on, in three instalments a day apart, and
// is then claimed. The draws themselves add to the pending amount.
class Rebates : public Feature {
public:
  explicit Rebates(Game& game);

  void onLogin(Player& player) override { offer(player); }
  void onTick(Player& player) override;

  void claim(Request& request, const proto::QueryDrawCardRebateC2S& message);

private:
  // A record for each offer that runs for the player and has none yet.
  void offer(Player& player) const;
};

}  // namespace standin
