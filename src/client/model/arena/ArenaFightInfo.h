/*
 * Bundles an opponent's arena record with shared pointers to the opponent's cards; both are moved
 * in once and afterwards read only through const references.
 */
#pragma once

#include <memory>
#include <vector>

#include "client/model/arena/ArenaPlayer.h"

namespace client {

class BattleCard;

// The opponent whom the arena overlay introduces.
class ArenaFightInfo {
public:
  using Cards = std::vector<std::shared_ptr<BattleCard>>;

  ArenaFightInfo(ArenaPlayer player, Cards cards)
      : _targetPlayer(std::move(player)), _targetCards(std::move(cards)) {}

  const ArenaPlayer& getTargetPlayer() const { return _targetPlayer; }
  const Cards& getTargetCards() const { return _targetCards; }

private:
  ArenaPlayer _targetPlayer;
  Cards _targetCards;
};

}  // namespace client
