#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Sells the rows of the store_item table, within their daily limits.
class Stores : public Feature {
public:
  explicit Stores(Game& game);

  void greet(Player& player) override;
  void onNewDay(Player& player) override;

private:
  void buy(Request& request, const proto::PlayerBuyFormStoreC2S& order);
};

}  // namespace standin
