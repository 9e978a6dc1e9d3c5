#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The exchange events (1011, and the festival's 1008): owned things traded for a reward, within each
// exchange's daily limit. The day's counts are part of the player's daily information, which the new day
// empties.
class Exchanges : public Feature {
public:
  explicit Exchanges(Game& game);

private:
  void exchange(Request& request, const proto::UseWordGameItemC2S& message);
};

}  // namespace standin
