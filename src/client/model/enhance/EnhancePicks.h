#pragma once

#include "base/Service.h"
#include "client/common/Consts.h"
#include "client/model/item/ItemLists.h"

namespace client {

// What the shared card picker offers for each purpose, what a picked card costs or gives, and the cards
// picked for melting into card soul and for a rebirth, which the card-soul screens read.
class EnhancePicks : public base::Service<EnhancePicks> {
public:
  // At most this many cards melt at once.
  static constexpr int kMaxRefined = 5;

  // Cards in no saved formation, not at work in a mine, and no experience cards.
  static CardList getCardsForRefinedList();
  // Cards that may be reborn, but no experience card and not the card lent in the tower.
  static CardList getCardsForRebornList();
  // The candidates of a purpose, in the inventory's order.
  static CardList candidatesFor(CardListType purpose);
  // The money a picked card counts for in the picker's totals.
  static int64_t moneyOf(const Card& card, CardListType purpose);

  const CardList& getRefinedCards() const { return _refined; }
  void setRefinedCards(CardList cards) { _refined = std::move(cards); }
  const CardList& getRebornCards() const { return _reborn; }
  void setRebornCards(CardList cards) { _reborn = std::move(cards); }

private:
  CardList _refined, _reborn;
};

}  // namespace client
