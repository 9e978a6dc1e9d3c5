#pragma once

#include "standin/core/Feature.h"
#include "standin/equipment/Forge.h"
#include "standin/equipment/Recasting.h"
#include "standin/equipment/Washing.h"

namespace standin {

// The work on one piece of equipment: strengthening, grading up, washing and turning it exclusive.
class Smithy : public Feature {
public:
  explicit Smithy(Game& game) : Feature(game), _forge(game), _recasting(game), _washing(game) {}

private:
  Forge _forge;
  Recasting _recasting;
  Washing _washing;
};

}  // namespace standin
