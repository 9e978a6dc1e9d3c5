/*
 * Adds up what a melt costs and yields, and picks the cards or chips that auto-add puts in the
 * slots. The lists hold pointers, so a pick writes its marks and piece counts onto the very
 * objects it was given. The chip sum and the kind count then read those piece counts, so they
 * follow any later change to them.
 */
#include "client/model/soul/SoulFigures.h"

#include <algorithm>

#include "client/common/Consts.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemOrder.h"

namespace client {
SoulFigures SoulFigures::ofCards(const CardList& cards, int limit) {
  SoulFigures figures;
  // The signed size lets an empty list, or a limit of 0 or less, simply skip the loop.
  const int counted = std::min<int>(limit, std::ssize(cards));
  for (int index = 0; index < counted; ++index) {
    const Card& card = *cards[index];
    figures.cost += card.getCardSoulCost();
    if (card.getCardSoulGainType() == CurrencyType::Soul) figures.soul += card.getCardSoulGain();
    if (card.getCardSoulGainType() == CurrencyType::Coin) figures.coin += card.getCardSoulGain();
  }
  return figures;
}

SoulFigures SoulFigures::ofChips(const PropsList& chips, int limit) {
  SoulFigures figures;
  const int counted = std::min<int>(limit, std::ssize(chips));
  for (int index = 0; index < counted; ++index) {
    const Props& chip = *chips[index];
    // Held in 64 bits so that price times pieces cannot overflow an int.
    const int64_t pieces = chip.getSelectedCount();
    figures.cost += int64_t{chip.getRefinedPrice()} * pieces;
    auto& gain = chip.getRefinedGainType() == CurrencyType::Soul ? figures.soul : figures.coin;
    gain += int64_t{chip.getRefinedGain()} * pieces;
  }
  return figures;
}

CardList SoulFigures::autoAddCards(CardList candidates, int limit) {
  sortCards(candidates, SortType::LEVEL_UP, SortType::RARE_UP);
  CardList taken;
  // A pass of its own, because the loop below stops at the limit and would leave later cards
  // marked.
  for (const auto& card : candidates) card->isSelected = false;
  for (const auto& card : candidates) {
    if (std::ssize(taken) >= limit) break;
    if (card->getMaxGrade() >= kTopGrade) continue;
    card->isSelected = true;
    taken.push_back(card);
  }
  return taken;
}

PropsList SoulFigures::autoAddChips(PropsList candidates, int limit) {
  sortItems(candidates, SortType::RARE_UP);
  PropsList taken;
  for (const auto& chip : candidates) {
    // No early exit here: chips past the limit must still be reached to have their count set to 0.
    // With a limit of 6 and eight eligible chips, the last two get 0.
    const bool takes = std::ssize(taken) < limit && chip->getMaxGrade() < kTopGrade;
    chip->setSelectedCount(takes ? chip->getCount() : 0);
    if (takes) taken.push_back(chip);
  }
  return taken;
}

int SoulFigures::kindsOf(const PropsList& chips) {
  return static_cast<int>(
      std::ranges::count_if(chips, [](const PropsPtr& chip) { return chip->getSelectedCount() > 0; }));
}

}  // namespace client
