#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The day's activity: what the player does today earns points, the points open six boxes, and the points of
// a whole week earn a bonus in the week after.
class Liveness : public Feature {
public:
  explicit Liveness(Game& game);

  void onLogin(Player& player) override;
  void onNewDay(Player& player) override;
  void onDeed(Player& player, cfg::Deed deed, int64_t count) override;

  // Weeks begin on Monday.
  static int64_t weekOf(int64_t day);

private:
  void claimBox(Request& request, const proto::AskForLivenessPointGift& message);
  void claimWeek(Request& request, const proto::AskForLivenessWeekPointGift&);
};

}  // namespace standin
