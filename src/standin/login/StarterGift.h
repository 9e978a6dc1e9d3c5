#pragma once

#include "standin/core/Feature.h"

namespace standin {

// The general with whom a new player begins.
class StarterGift : public Feature {
public:
  explicit StarterGift(Game& game);

  // The general becomes the player's face, and leads the first formation.
  static void give(Player& player, int drop);

private:
  void choose(Request& request, const proto::NewPlayerCardGiftC2S& message);
};

}  // namespace standin
