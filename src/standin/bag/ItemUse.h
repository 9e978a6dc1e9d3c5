#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Uses the items of the bag that need no target.
class ItemUse : public Feature {
public:
  explicit ItemUse(Game& game);

private:
  void use(Request& request, const proto::UseItemC2S& message);
};

}  // namespace standin
