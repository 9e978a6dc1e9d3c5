// What the screens ask of the inventory.

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/enhance/Enhance.h"
#include "client/model/enhance/EquipmentRules.h"
#include "client/model/hub/Costs.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/package/ItemOrder.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/item.pb.h"

namespace client {

namespace {

constexpr int kBagCellCostType = 1;
// A card that could level up earns a red dot only this far behind the player.
constexpr int kLevelsBehindForTip = 10;

// The key is a member function, so one search serves both the instance id and the config id. The
// first match wins, and no match gives null.
PropsPtr findStack(const PropsList& stacks, int value, int (Item::*key)() const) {
  const auto found = std::ranges::find(stacks, value, key);
  return found == stacks.end() ? nullptr : *found;
}

}  // namespace

CardPtr Package::getCardById(int id) const { return _cards.find(id); }

int Package::getCardNumByConfigId(int configId) const {
  return std::ranges::count(getAllCards(), configId, &Card::getConfigId);
}

CardList Package::getBattleCards() {
  // Rebuilding first makes the list follow the formation as it is now. This is why the method is
  // not const, and it refreshes the idle list as well.
  sortingCards();
  return _battleCards;
}

CardList Package::getIdleCards() {
  // This sorts the stored list itself, and the caller then gets a copy. The list is not rebuilt
  // here.
  sortCards(_idleCards, SortType::LEVEL_DOWN, SortType::RARE_DOWN);
  return _idleCards;
}

CardList Package::getIdleCardsExt(int exceptId) const {
  return filtered(getAllCards(), [exceptId](const CardPtr& card) {
    // The cards are asked directly, because `_idleCards` lacks the experience cards that are
    // wanted here.
    return !card->isInAttackFormation() && !card->getCradIsWorkState() && card->getId() != exceptId;
  });
}

EquipmentPtr Package::getEquipmentById(int id) const { return _equipment.find(id); }

EquipmentList Package::getEquipmentsByType(int equipmentType) const {
  return filtered(getAllEquipments(),
                  [=](const EquipmentPtr& piece) { return piece->getEquipType() == equipmentType; });
}

EquipmentList Package::getIdleEquipments() const {
  return filtered(getAllEquipments(), [](const EquipmentPtr& piece) { return !piece->hasCard(); });
}

int Package::getEquipNumByConfigId(int configId) const {
  return std::ranges::count(getAllEquipments(), configId, &Equipment::getConfigId);
}

PropsPtr Package::getPropsById(int id) const { return findStack(_props, id, &Item::getId); }

PropsPtr Package::getPropsByConfigId(int configId) const {
  return findStack(_props, configId, &Item::getConfigId);
}

int Package::getPropsNumByConfigId(int configId) const {
  // One stack is read, not a sum over several. That suffices as long as an insertion goes into the
  // stack of the same item instead of starting a second one.
  const auto stack = getPropsByConfigId(configId);
  return stack ? stack->getCount() : 0;
}

PropsList Package::getPropsExceptChips() const {
  return filtered(_props, [](const PropsPtr& stack) { return !stack->isChip(); });
}

PropsList Package::getMergedPropsArray() const {
  return filtered(_props, [](const PropsPtr& stack) { return stack->getIsMergedProps(); });
}

PropsList Package::getBooksByType(int itemType) const {
  auto stacks =
      filtered(_props, [itemType](const PropsPtr& stack) { return stack->getItemType() == itemType; });
  // `filtered` has made a new list, so sorting it leaves the order of `_props` alone.
  sortItems(stacks, SortType::RARE_UP);
  return stacks;
}

PropsList Package::getSkillBooks() const { return getBooksByType(iType_SkillBook); }

int Package::getBoxNumByKey(int boxConfigId, int wanted) const {
  const auto* box = AllConfig::item().find(boxConfigId);
  // The `item_use` of a box is the config id of its key, and each box takes one key. With 3 keys
  // held, 5 wanted boxes give 3. A box that is not in the table gives 0.
  return box ? std::min(wanted, getPropsNumByConfigId(box->item_use())) : 0;
}

bool Package::checkItemBagEnoughSpace(int count) const {
  // Stacks are counted, not units, and `count` is taken as that many new stacks. With 98 stacks
  // and room for 100, 2 more fit and 3 don't.
  return std::ssize(getPropsExceptChips()) + count <= player().getMaxItemBagCount();
}

bool Package::checkCardBagEnoughSpace(int count) const {
  return std::ssize(getAllCards()) + count <= player().getMaxCardBagCount();
}

bool Package::checkEquipBagEnoughSpace(int count) const {
  return std::ssize(getAllEquipments()) + count <= player().getMaxEquipBagCount();
}

// Cells past the end of the table cost as much as its last.
int Package::getBagCellPrice(int ordinal) {
  const auto prices = costsByUse(kBagCellCostType);
  // The price is that of the last entry at or below the ordinal. With entries 1 for 10 and 5 for
  // 20, the third cell costs 10 and the ninth 20. If no entry is that low, or the table is empty,
  // there is nothing to step back to and the price is 0.
  const auto next = prices.upper_bound(ordinal);
  return next == prices.begin() ? 0 : std::prev(next)->second;
}

bool Package::checkCardHasTip(const Card& card) const {
  // This check comes before the one for the language, so it gives a dot in Japanese too, where the
  // equipment and level checks below are skipped.
  if (Enhance::isCardCanSurmounted(&card)) return true;
  if (Localization::getLanguageType() == LanguageType::JPN) return false;
  const auto canGradeUp = [&card](EquipmentType slot) { return getEquipmentsGradeUpEnabled(card, slot); };
  // One slot that can be graded up is enough. Otherwise the level decides: for a player at level
  // 30, a card at 20 that can level up has a dot, and one at 21 has none.
  return std::ranges::any_of(kEquipmentTypes, canGradeUp) ||
         (card.getEnabledLevelUp() && player().getLevel() - card.getLevel() >= kLevelsBehindForTip);
}

bool Package::getIsBoxZorbitValid() const {
  return std::ranges::any_of(_props, [](const PropsPtr& stack) {
    // A box whose required level equals the player's already counts.
    return stack->getItemType() == iType_ItemBoxZorbit && stack->getRequireLevel() <= player().getLevel();
  });
}

}  // namespace client
