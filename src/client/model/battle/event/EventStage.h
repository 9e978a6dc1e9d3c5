#pragma once

#include <optional>

#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleScreen.h"

namespace client {

// A card or a wall together with its view.
struct StagedCard {
  BattleCard& model;
  CardActor& view;
};
struct StagedWall {
  BattleWall& model;
  WallActor& view;
};

// What an event is played on. Its lookups log what a record names but the battle or the screen lacks; the
// event then leaves that hit out, or is skipped.
struct EventStage {
  Battle& battle;
  BattleScreen& screen;

  std::optional<StagedCard> card(int index) const;
  std::optional<StagedWall> wall(int side) const;
  bool hasCell(int cell) const;

  // A boss's cards share one pool, whose bar follows at once. A card's own view is not refreshed.
  void setHp(BattleCard& card, double hp) const;
  // The same, with the card's view refreshed.
  void showHp(const StagedCard& card, double hp) const;
};

}  // namespace client
