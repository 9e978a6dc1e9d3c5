/*
 * Builds the candidate list for each purpose of the card picker by filtering the whole inventory,
 * and prices a picked card for that purpose. candidatesFor and moneyOf switch on the same purpose,
 * so a new one needs a look at both: without a case it gets an empty list and the sale price.
 */
#include "client/model/enhance/EnhancePicks.h"

#include "client/config/AllConfig.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/tower/Bable.h"
#include "config/card.pb.h"

namespace client {
namespace {

// Keeps the input order and copies the card pointers, so the result refers to the same cards as
// the inventory.
template <class Keep>
CardList filtered(const CardList& cards, Keep keep) {
  CardList kept;
  for (const auto& card : cards)
    if (keep(*card)) kept.push_back(card);
  return kept;
}

}  // namespace

CardList EnhancePicks::getCardsForRefinedList() {
  return filtered(package().getAllCards(), [](const Card& card) {
    return !card.getHasBattleFormation() && !card.getCradIsWorkState() && !card.getIsExpCard();
  });
}

CardList EnhancePicks::getCardsForRebornList() {
  const auto lent = Bable::Instance().getHelpCardMode();
  // Without a lent card the id compared is 0. A card missing from the unit table is left out, as
  // its permission to be dismantled cannot be read.
  return filtered(package().getAllCards(), [lentId = lent ? lent->getId() : 0](const Card& card) {
    const auto* unit = AllConfig::unit().find(card.getConfigId());
    return unit && unit->can_dismantle() > 0 && !card.getIsExpCard() && card.getId() != lentId;
  });
}

CardList EnhancePicks::candidatesFor(CardListType purpose) {
  switch (purpose) {
    // This call also clears the tick on the cards it returns; the refined and reborn lists leave
    // ticks alone.
    case CardListType::SKILL_UP: return Enhance::getCardsForSkillUp();
    case CardListType::CARD_SOUL: return getCardsForRefinedList();
    case CardListType::CARD_REBORN: return getCardsForRebornList();
    case CardListType::BABLE_SHARE: return Bable::Instance().getCardsForShareList();
    default: return {};
  }
}

// The rebirth's price has no column of its own in the unit table, so it counts for nothing.
int64_t EnhancePicks::moneyOf(const Card& card, CardListType purpose) {
  switch (purpose) {
    case CardListType::CARD_SOUL: return card.getCardSoulCost();
    case CardListType::CARD_REBORN: return 0;
    default: return card.getSalePrice();
  }
}

}  // namespace client
