#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The one-time gift pack of each VIP level: sold for gold to a player who has reached the level.
class VipPacks : public Feature {
public:
  explicit VipPacks(Game& game);

private:
  void buy(Request& request, const proto::BuyVipGiftC2S& ask);
};

}  // namespace standin
