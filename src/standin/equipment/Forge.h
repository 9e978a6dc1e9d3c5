#pragma once

#include "protocol/equipment.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Raises the level of pieces for coins, never past the player's own level. A level now and then comes
// free: the reply counts those critical strikes.
class Forge : public Feature {
public:
  static constexpr double kCriticalChance = 0.1;

  explicit Forge(Game& game);

private:
  void strengthen(Request& request, const proto::EquipStrengthen& message);
};

}  // namespace standin
