#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Raises a card to the grade that its recipe names, for the recipe's coins, items and spare cards. The card
// keeps its instance id, its level, its experience and what it wears.
class Surmounts : public Feature {
public:
  explicit Surmounts(Game& game);

private:
  void surmount(Request& request, const proto::CardTurnback& message);
};

}  // namespace standin
