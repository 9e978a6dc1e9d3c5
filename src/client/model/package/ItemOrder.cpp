/*
 * Puts card, equipment and item lists in order through nested passes: a range is sorted by its
 * main key, cut into runs of equal keys, and each run is sorted by the next key. The spans are
 * views of the caller's list, so sorting a part rearranges the list itself. Since selectionSort
 * can swap equal entries past each other, a minor key has to be sorted inside the runs of the
 * major one, not beforehand. The item order ends by working out which chips can be combined, which
 * reads the inventory.
 */
#include "client/model/package/ItemOrder.h"

#include <functional>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/Package.h"
#include "config/skill.pb.h"

namespace client {

namespace {

constexpr auto kMaxGrade = [](const auto& item) { return item->getMaxGrade(); };
constexpr auto kUnitRoot = [](const CardPtr& card) { return card->getUnitRoot(); };
constexpr auto kIsExpCard = [](const CardPtr& card) { return card->getIsExpCard(); };
constexpr auto kIsPlaced = [](const CardPtr& card) { return card->getHasBattleFormation(); };
constexpr auto kEquipType = [](const EquipmentPtr& piece) { return piece->getEquipType(); };
constexpr auto kItemType = [](const PropsPtr& stack) { return stack->getItemType(); };
constexpr auto kSequence = [](const PropsPtr& stack) { return stack->getItemSequence(); };

auto isOfType(int itemType) {
  return [itemType](const PropsPtr& stack) { return stack->getItemType() == itemType; };
}

template <class T, class KeyOf>
void sortBy(std::span<T> range, KeyOf keyOf, bool ascending) {
  // Negated keys turn lowest first into highest first: grades 3, 5, 4 become -3, -5, -4, and 5
  // leads. Keys must therefore be signed numbers.
  selectionSort(range, [&](const T& entry) { return ascending ? keyOf(entry) : -keyOf(entry); });
}

// Gives the entries that were moved to the front, and the others.
template <class T, class Predicate>
std::pair<std::span<T>, std::span<T>> moveToFront(std::span<T> range, Predicate goesFirst) {
  // The negated predicate gives false for entries that go first, and false sorts before true.
  selectionSort(range, std::not_fn(goesFirst));
  const auto count = std::ranges::count_if(range, goesFirst);
  return {range.first(count), range.subspan(count)};
}

// Calls `sort` for each stretch of neighbours with equal keys.
template <class T, class KeyOf, class Sort>
void forEachRun(std::span<T> range, KeyOf keyOf, Sort sort) {
  while (!range.empty()) {
    const auto key = keyOf(range.front());
    // Only neighbours are compared, so equal keys must already stand together: 1, 1, 2, 1 makes
    // three runs, not two.
    const auto end = std::ranges::find_if(range, [&](const T& entry) { return keyOf(entry) != key; });
    sort(std::span<T>(range.begin(), end));
    // The end stays valid because `sort` only rearranges entries within the run.
    range = {end, range.end()};
  }
}

template <class T>
void sortByType(std::span<T> range, SortType order) {
  if (order == SortType::DEFAULT || order == SortType::RARE_UP || order == SortType::RARE_DOWN) {
    return sortBy(range, kMaxGrade, order != SortType::RARE_DOWN);
  }
  // Decided at compile time, so types without getLevel() still compile; for them a level order
  // falls through to the error below and leaves the list as it was.
  if constexpr (requires { range[0]->getLevel(); }) {
    if (order == SortType::LEVEL_UP || order == SortType::LEVEL_DOWN) {
      return sortBy(
          range, [](const T& item) { return item->getLevel(); }, order == SortType::LEVEL_DOWN);
    }
  }
  base::log::error("Package:sortItems() --- invalid sort type !!! {}", static_cast<int>(order));
}

}  // namespace

void sortItems(std::span<CardPtr> cards, SortType order) { sortByType(cards, order); }
void sortItems(std::span<EquipmentPtr> pieces, SortType order) { sortByType(pieces, order); }
void sortItems(std::span<PropsPtr> stacks, SortType order) { sortByType(stacks, order); }

void sortCardByType(std::span<CardPtr> cards, SortType rareType, SortType levelType) {
  sortBy(cards, kMaxGrade, rareType != SortType::RARE_DOWN);
  // Within a grade, cards of the same unit root are brought together, so that the level pass has
  // runs to work on.
  forEachRun(cards, kMaxGrade, [](auto run) { selectionSort(run, kUnitRoot); });
  forEachRun(cards, kUnitRoot, [levelType](auto run) { sortItems(run, levelType); });
}

void sortCards(std::span<CardPtr> cards, SortType levelType, SortType rareType, bool expLast,
               bool levelOnly) {
  // Formation cards are split off first and sorted by themselves, so the choices about experience
  // cards and levels affect only the rest.
  const auto [placed, rest] = moveToFront(cards, kIsPlaced);
  sortCardByType(placed, rareType, levelType);

  // The front part holds experience cards when expLast is false and generals when it is true. In
  // the second case the swap below exchanges the two views to match their names; no card moves.
  auto [expCards, generals] =
      moveToFront(rest, [expLast](const CardPtr& card) { return kIsExpCard(card) != expLast; });
  if (expLast) std::swap(expCards, generals);
  sortItems(expCards, rareType);
  if (levelOnly) {
    sortItems(generals, levelType);
  } else {
    sortCardByType(generals, rareType, levelType);
  }
}

void sortSurmountCards(std::span<CardPtr> cards, SortType levelType, SortType rareType) {
  const auto [ready, rest] = moveToFront(
      cards, [](const CardPtr& card) { return card->getSurmountFlag() == Card::Readiness::Ready; });
  sortItems(ready, rareType);
  // Unlike the ready cards, the rest are sorted by level as well, within each grade and without
  // grouping by unit root.
  sortItems(rest, rareType);
  forEachRun(rest, kMaxGrade, [levelType](auto run) { sortItems(run, levelType); });
}

void sortCardsForRebornList(std::span<CardPtr> cards) {
  enum Group { kFree, kMining, kPlaced };
  const auto groupOf = [](const CardPtr& card) {
    // Tested before the work state, so a card that is both in a formation and mining counts as
    // placed.
    if (kIsPlaced(card)) return kPlaced;
    return card->getCradIsWorkState() ? kMining : kFree;
  };
  std::ranges::stable_sort(cards, {}, groupOf);
  forEachRun(cards, groupOf, [](auto run) { sortItems(run, SortType::RARE_DOWN); });
}

void sortEquipmentsExt(std::span<EquipmentPtr> pieces, bool ascending) {
  // Kinds always run from the lowest type number up; `ascending` governs only grade and quality.
  selectionSort(pieces, kEquipType);
  forEachRun(pieces, kEquipType, [ascending](auto kind) {
    sortBy(kind, kMaxGrade, ascending);
    forEachRun(kind, kMaxGrade, [ascending](auto grade) {
      sortBy(
          grade, [](const EquipmentPtr& piece) { return piece->getQuality(); }, ascending);
    });
  });
}

void sortEquipments(std::span<EquipmentPtr> pieces, bool ascending, int rootId, bool reverse) {
  const auto [unworn, worn] =
      moveToFront(pieces, [](const EquipmentPtr& piece) { return !piece->hasCard(); });
  if (!worn.empty()) sortEquipmentsExt(unworn, ascending);
  // With a rootId of 0 or less no piece is preferred, and all unworn pieces are sorted as
  // `others`.
  const auto [preferred, others] = moveToFront(
      unworn, [rootId](const EquipmentPtr& piece) { return rootId > 0 && piece->getRootId() == rootId; });
  sortEquipmentsExt(preferred, ascending);
  sortEquipmentsExt(others, ascending);
  // Turns the whole list around, worn pieces included: they then lead, and the preferred ones come
  // last.
  if (reverse) std::ranges::reverse(pieces);
}

void sortProps(std::span<PropsPtr> stacks) {
  if (stacks.size() < 2) return;
  // Each round takes one type off the front and goes on with the remainder, so the boxes precede
  // the experience cards.
  for (const int leadingType : {iType_ItemBoxZorbit, iType_ExpCard}) {
    const auto [front, rest] = moveToFront(stacks, isOfType(leadingType));
    selectionSort(front, [](const PropsPtr& stack) { return stack->getConfigId(); });
    stacks = rest;
  }
  selectionSort(stacks, kSequence);
  forEachRun(stacks, kSequence, [](auto run) { selectionSort(run, kItemType); });
  forEachRun(stacks, kItemType,
             [](auto run) { selectionSort(run, [](const PropsPtr& stack) { return stack->getGrade(); }); });
  sortProsForChip(stacks);
}

void sortProsForChip(std::span<PropsPtr> stacks) {
  // The flags must be fresh before the chips are moved by them.
  for (const auto& stack : stacks) updateChipCombinedState(*stack);
  for (const int chipType : {iType_CardChip, iType_EquipChip}) {
    // Takes as many stacks as there are chips of the type, starting at the first, so these must
    // stand together. With none, the span is empty.
    const std::span<PropsPtr> chips(std::ranges::find_if(stacks, isOfType(chipType)),
                                    std::ranges::count_if(stacks, isOfType(chipType)));
    moveToFront(chips, [](const PropsPtr& chip) { return chip->getChipCanCombined(); });
  }
}

void updateChipCombinedState(Props& stack) {
  // Cleared first, so that stacks that are no chips, and chips without a recipe, end up as not
  // combinable.
  stack.setChipCanCombined(false);
  if (!stack.isChip()) return;
  const auto* recipe = AllConfig::combinesummary().find(stack.getConfigId());
  if (!recipe) return base::log::warning("invalid combineSummary !!");
  // Each item cost must be covered by the bag: a cost of 10 with 9 held fails, with 10 it passes.
  // Costs of other kinds are not looked at, and a recipe without costs counts as combinable.
  stack.setChipCanCombined(std::ranges::none_of(recipe->consume(), [](const cfg::IntArray& triple) {
    const auto cost = Reward::from(triple);
    return cost.type == kRewardItem && cost.count > package().getPropsNumByConfigId(cost.configId);
  }));
}

}  // namespace client
