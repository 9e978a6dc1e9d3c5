#pragma once

#include "standin/core/Feature.h"

namespace standin {

// Sells the rows of the store_item table within their daily limits, and refreshes the stores that refresh:
// on schedule, and when the player spends a free refresh or pays for one.
class Stores : public Feature {
public:
  explicit Stores(Game& game);

  void greet(Player& player) override;
  void onNewDay(Player& player) override;
  void onTick(Player& player) override;

private:
  void buy(Request& request, const proto::PlayerBuyFormStoreC2S& order);
  void refresh(Request& request, const proto::PlayerRefreshStoreC2S& order);
};

}  // namespace standin
