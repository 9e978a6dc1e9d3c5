#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

#include "client/model/item/ItemLists.h"

// The event that swaps a general for another of the same group (1 high, 2 normal, 3 low).
namespace client::replacement {

// A card of the given one's grade, or only the general's root id where there is no such card.
using Target = std::variant<int, CardPtr>;

// Both by group.
std::map<int, CardList> getCardsForReplaced();
std::map<int, std::vector<Target>> getCardReplaceTarget(const Card* card = nullptr);

int64_t getCardReplaceCost(const Card* card);

}  // namespace client::replacement
