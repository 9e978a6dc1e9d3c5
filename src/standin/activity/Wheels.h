#pragma once

#include "standin/core/Feature.h"

namespace Trelvonic::Record {
class Wheels_Count;
}

namespace standin {

// Quick money, a slot machine for gold with one row of the table for each use, and the archery lottery.
// Both count what the player has done in the running event and tell the client after each use.
class Wheels : public Feature {
public:
  explicit Wheels(Game& game);

  void greet(Player& player) override;

private:
  void useQuickMoney(Request& request, const proto::ReqUseQuickMoney&);
  void shoot(Request& request, const proto::ReqUseBigWheel& message);
  void claimChest(Request& request, const proto::ReqBigWheelAward& message);
  // Null when the event does not run.
  record::Wheels_Count* countOf(Player& player, int activity) const;
  void tellProgress(Player& player, const record::Wheels_Count& count) const;
};

}  // namespace standin
