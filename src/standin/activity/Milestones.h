#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The time-limited recharge (5006) and gold-spend (5011) events: each run counts what the player recharges or
// spends while it is on, and a milestone reached sends its rewards by mail.
class Milestones : public Feature {
public:
  using Feature::Feature;

  void greet(Player& player) override;
  void onDeed(Player& player, cfg::Deed deed, int64_t count) override;

private:
  void count(Player& player, int activity, int64_t amount);
};

}  // namespace standin
