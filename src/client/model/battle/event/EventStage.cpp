/*
 * Finds the model and the view that an event's number stands for, and sends hit points either to
 * the card or to the boss's shared pool. A lookup succeeds when both halves exist.
 */
#include "client/model/battle/event/EventStage.h"

#include "base/Log.h"

namespace client {

std::optional<StagedCard> EventStage::card(int index) const {
  const auto model = battle.getCardByIndex(index);
  CardActor* view = screen.getCardByIndex(index);
  // The pair holds plain references, so it must not outlive the objects in the battle and on the
  // screen.
  if (model && view) return StagedCard{*model, *view};
  base::log::warning("An event names card {}, which is not on the field", index);
  return std::nullopt;
}

std::optional<StagedWall> EventStage::wall(int side) const {
  const auto model = battle.getWallByIndex(static_cast<BattleSide>(side));
  WallActor* view = screen.getWallByIndex(static_cast<BattleSide>(side));
  if (model && view) return StagedWall{*model, *view};
  base::log::warning("An event names wall {}, which is not on the field", side);
  return std::nullopt;
}

bool EventStage::hasCell(int cell) const {
  if (kPlayingCells.contains(cell)) return true;
  base::log::warning("An event names cell {}, which is not on the field", cell);
  return false;
}

void EventStage::setHp(BattleCard& card, double hp) const {
  // A boss card's own hit points are left alone. If the battle has no boss, the value is dropped.
  if (!card.getIsBoss()) return card.setHp(hp);
  if (!battle.getBoss()) return;
  battle.getBoss()->setHp(hp);
  screen.updateBossInfoView();
}

void EventStage::showHp(const StagedCard& card, double hp) const {
  setHp(card.model, hp);
  if (!card.model.getIsBoss()) card.view.updateCardView();
}

}  // namespace client
