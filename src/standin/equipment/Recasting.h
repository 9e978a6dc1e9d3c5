#pragma once

#include "protocol/equipment.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Remakes a piece as another design row while it stays the same piece: the next grade for materials and
// coins, or, for a weapon, its wearer's exclusive design of the same grade and quality.
class Recasting : public Feature {
public:
  explicit Recasting(Game& game);

private:
  void gradeUp(Request& request, const proto::EquipTurnback& message);
  void turnExclusive(Request& request, const proto::EquipTurnExclusive& message);
};

}  // namespace standin
