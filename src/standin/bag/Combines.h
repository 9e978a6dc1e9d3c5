#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Turns chips and lesser items into the item, piece or card that their recipe names.
class Combines : public Feature {
public:
  explicit Combines(Game& game);

private:
  void toItem(Request& request, const proto::ItemCombineToItem& message);
  void toEquipment(Request& request, const proto::ItemCombineToEquipment& message);
  void toCard(Request& request, const proto::ItemCombineToCard& message);
};

}  // namespace standin
