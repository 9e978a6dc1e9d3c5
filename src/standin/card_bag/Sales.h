#pragma once

#include "protocol/card_bag.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// Buys idle cards and unworn equipment back for coins. A sale is taken whole or refused whole.
class Sales : public Feature {
public:
  explicit Sales(Game& game);

private:
  void sellCards(Request& request, const proto::SellCardToSystem& message);
  void sellEquipment(Request& request, const proto::SellEquipmentToSystem& message);
};

}  // namespace standin
