/*
 * Keeps the shown card together with its place in the list it belongs to, and works out the
 * line-up's cost and ability from the package's battle cards. Both ways of choosing a card end in
 * setCurrentShowCard(), which finds the place by card id.
 */
#include "client/model/line_up/PlayStates.h"

#include <algorithm>

#include "client/model/hub/BattleAbility.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"

namespace client {

void PlayStates::setCurrentShowCard(CardPtr card) {
  _card = std::move(card);
  if (!_card) {
    _index = -1;
    return;
  }
  // The place on the current attack formation, not on any saved one, decides the list.
  const CardList cards = _card->isInAttackFormation() ? getBattleCards() : getIdleCards();
  const auto found =
      std::ranges::find_if(cards, [&](const CardPtr& each) { return each->getId() == _card->getId(); });
  if (found != cards.end()) _index = static_cast<int>(found - cards.begin());
}

void PlayStates::setCurrentShowCardByIdx(int index, bool inLineUp) {
  const CardList cards = inLineUp ? getBattleCards() : getIdleCards();
  const bool inside = index >= 0 && index < static_cast<int>(cards.size());
  // The index is not stored directly: setCurrentShowCard() searches for the card's place again,
  // and a null card resets it to -1.
  setCurrentShowCard(inside ? cards[index] : nullptr);
}

CardList PlayStates::getBattleCards() { return package().getBattleCards(); }

CardList PlayStates::getIdleCards() { return package().getIdleCards(); }

int PlayStates::getCurrentCost() {
  int cost = 0;
  for (const CardPtr& card : getBattleCards()) cost += card->getLeadCost();
  return cost;
}

void PlayStates::updateAbility(bool toast) {
  const int64_t ability = getBattleAbilityForCards(getBattleCards());
  // Must run before _ability is overwritten, as it passes on the previous value, which is 0 if
  // none was set.
  if (toast) player().toastBattleAbility(getCardBattleAbility());
  _ability = ability;
}

}  // namespace client
