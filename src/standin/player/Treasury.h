#pragma once

#include "standin/player/Reward.h"

namespace standin {

class Player;

// Pays a player and takes payment, in resources and items alike.
class Treasury {
public:
  explicit Treasury(Player& player) : _player(player) {}

  int64_t balance(Reward::Kind kind, int itemId = 0) const;
  bool canAfford(const Rewards& costs) const;

  // Takes all of it or, when something is lacking, nothing.
  [[nodiscard]] bool spend(const Rewards& costs);
  [[nodiscard]] bool spend(const Reward& cost) { return spend(Rewards{cost}); }

  // Full bags do not stop a reward: ask the inventory first wherever the protocol has a word for that.
  void grant(const Rewards& rewards);
  void grant(const Reward& reward);
  void grantDrop(int drop);

private:
  void add(Reward::Kind resource, int64_t amount);
  void addExperience(int64_t amount);

  Player& _player;
};

}  // namespace standin
