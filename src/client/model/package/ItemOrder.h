#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "client/model/item/ItemLists.h"

// The orders of the card, equipment and item lists. All work in place.
namespace client {

enum class SortType {
  DEFAULT,     // As RARE_UP.
  RARE_DOWN,   // Highest top grade first.
  RARE_UP,     // Lowest top grade first.
  LEVEL_UP,    // Highest level first.
  LEVEL_DOWN,  // Lowest level first.
};

// Lowest key first, by swapping the first best of what is left into each place. The lists' order among equal
// keys comes from these swaps, so no library sort can stand in for it.
template <class Range, class KeyOf>
void selectionSort(Range&& range, KeyOf keyOf) {
  std::vector<decltype(+keyOf(range[0]))> keys;
  for (const auto& entry : range) keys.push_back(keyOf(entry));
  for (size_t place = 0; place + 1 < keys.size(); ++place) {
    const auto best = std::min_element(keys.begin() + place, keys.end());
    std::swap(range[place], range[best - keys.begin()]);
    std::swap(keys[place], *best);
  }
}

void sortItems(std::span<CardPtr> cards, SortType order);
void sortItems(std::span<EquipmentPtr> pieces, SortType order);
// Stacks have no level to sort by.
void sortItems(std::span<PropsPtr> stacks, SortType order);

// By rarity, then general, then level.
void sortCardByType(std::span<CardPtr> cards, SortType rareType = SortType::RARE_UP,
                    SortType levelType = SortType::LEVEL_DOWN);
// Cards of any saved formation first; experience cards last, or else right after those.
void sortCards(std::span<CardPtr> cards, SortType levelType = SortType::LEVEL_DOWN,
               SortType rareType = SortType::RARE_UP, bool expLast = true, bool levelOnly = false);
// Cards that are ready for a star-up first.
void sortSurmountCards(std::span<CardPtr> cards, SortType levelType, SortType rareType = SortType::RARE_UP);
// Free cards, then miners, then cards of a formation.
void sortCardsForRebornList(std::span<CardPtr> cards);

// By kind, then grade, then quality.
void sortEquipmentsExt(std::span<EquipmentPtr> pieces, bool ascending = false);
// Unworn pieces first, and among them those of the given design.
void sortEquipments(std::span<EquipmentPtr> pieces, bool ascending = false, int rootId = 0,
                    bool reverse = false);

// The order of the item bag.
void sortProps(std::span<PropsPtr> stacks);
// Finds out which chips can be combined, and moves those to the front of their kind.
void sortProsForChip(std::span<PropsPtr> stacks);
void updateChipCombinedState(Props& stack);

template <class T, class Predicate>
std::vector<T> filtered(const std::vector<T>& list, Predicate keep) {
  std::vector<T> kept;
  std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keep);
  return kept;
}

template <class T>
std::vector<T> getItemsByRare(const std::vector<T>& list, int maxGrade) {
  return filtered(list, [maxGrade](const T& item) { return item->getMaxGrade() == maxGrade; });
}

}  // namespace client
