#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Sells the locked cells of the item bag, each dearer than the last.
class ItemCells : public Feature {
public:
  explicit ItemCells(Game& game);

  // Coins for the bought cells that follow the first `bought`.
  static int64_t priceOf(int bought, int count);

private:
  void open(Request& request, const proto::OpenItemCell& message);
};

}  // namespace standin
