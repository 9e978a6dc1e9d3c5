#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The general replacement: while its event runs, an owned general is given up for another general of the
// same group, at the group's price in gold. The new card takes the old one's place in every formation, its
// experience and what it wears.
class CardSwaps : public Feature {
public:
  explicit CardSwaps(Game& game);

private:
  void exchange(Request& request, const proto::ReqExchangeActivityCard& message);
};

}  // namespace standin
