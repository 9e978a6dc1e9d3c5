/*
 * Lists which owned cards can be swapped, what they can become and what that costs. The event's
 * single config row is split into three numbered groups, and a card belongs to the one whose
 * number equals its getGroupIndex.
 */
#include "client/model/activity/CardReplacement.h"

#include <array>

#include "client/config/AllConfig.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "config/card.pb.h"

namespace client::replacement {
namespace {

struct Group {
  int number;
  // Refers to the list inside the config row, so a Group must not outlive that row.
  const google::protobuf::RepeatedPtrField<cfg::IntArray>& generals;
  int64_t cost;
};

std::array<Group, 3> groups() {
  const auto& row = AllConfig::activity_exchange_card().at(ACT_ID_CARD_REPLACE);
  return {{{1, row.card_group_high(), row.cost_money_high()},
           {2, row.card_group_normal(), row.cost_money_normal()},
           {3, row.card_group_low(), row.cost_money_low()}}};
}

Target targetFor(int root, const Card* given) {
  if (!given) return root;
  // Unit ids join root and grade: root 12 at grade 3 is 1203. The card made from it is new and
  // does not come from the bag.
  const int unitId = root * 100 + given->getGrade();
  if (!AllConfig::unit().find(unitId)) return root;
  return std::make_shared<Card>(unitId);
}

}  // namespace

std::map<int, CardList> getCardsForReplaced() {
  std::map<int, CardList> cards;
  for (const CardPtr& card : package().getAllCards()) {
    // Cards at work are held back, as are those with group 0. A group with no card left has no key
    // in the map.
    if (card->getGroupIndex() > 0 && !card->getCradIsWorkState())
      cards[card->getGroupIndex()].push_back(card);
  }
  return cards;
}

std::map<int, std::vector<Target>> getCardReplaceTarget(const Card* card) {
  const int ownRoot = card ? card->getUnitRoot() : 0;
  std::map<int, std::vector<Target>> targets;
  for (const Group& group : groups()) {
    // Without a card, every group that has generals is offered, as bare root ids. With one, its
    // own group alone is, less the card's own root.
    if (group.generals.empty() || (card && card->getGroupIndex() != group.number)) continue;
    std::vector<Target>& offered = targets[group.number];
    for (const cfg::IntArray& entry : group.generals) {
      if (entry.array_size() > 0 && entry.array(0) != ownRoot)
        offered.push_back(targetFor(entry.array(0), card));
    }
  }
  return targets;
}

int64_t getCardReplaceCost(const Card* card) {
  if (!card) return 0;
  for (const Group& group : groups()) {
    if (group.number == card->getGroupIndex()) return group.cost;
  }
  return 0;
}

}  // namespace client::replacement
