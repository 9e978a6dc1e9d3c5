/*
 * Keeps the collection book as two maps, one entry to a root: generals from the unit table and
 * equipment from the equipment table. A full update clears its map, fills it from the config and
 * then lays the player's own state over it; later syncs and new equipment change single entries in
 * place. The getters search or filter these maps, so they hand out the book's own cards and
 * entries and not copies.
 */
#include "client/model/collection/Illustrated.h"

#include <ranges>

#include "client/config/AllConfig.h"
#include "client/model/collection/CollectionCard.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "protocol/sync.pb.h"

namespace client {

namespace {

// Marks the row that stands for its design in the book.
constexpr int kBookRarity = 5;

CollectionEquipment entryOf(const cfg::EquipmentConfig& row) {
  return {row.id(), row.equip_icon(), row.equip_rank(), row.equip_type(), row.equip_root(), row.root_name()};
}

template <class Entry, class Predicate>
std::vector<Entry> entriesWhere(const std::map<int, Entry>& entries, Predicate keep) {
  std::vector<Entry> kept;
  std::ranges::copy_if(entries | std::views::values, std::back_inserter(kept), keep);
  return kept;
}

}  // namespace

void Illustrated::updateCollection(const proto::CardPictureState& collection) {
  _cards.clear();
  for (const auto& unit : AllConfig::unit()) {
    // A general is listed by the row at its highest rank. Should two such rows share a root, the
    // later one replaces the earlier.
    if (unit.is_exp_card() != 0 || unit.card_rank() != unit.card_max_rank()) continue;
    _cards[unit.unit_root()] = std::make_shared<CollectionCard>(unit.id());
  }
  // The cards must be in place first, since a page whose root has no card is dropped.
  for (const auto& page : collection.object()) setState(page);
}

void Illustrated::updateEquipment(const proto::EquipmentStatics& owned) {
  _equipments.clear();
  for (const auto& row : AllConfig::equipment()) {
    // The first matching row of a root wins; later ones leave it alone.
    if (row.rare() == kBookRarity) _equipments.try_emplace(row.equip_root(), entryOf(row));
  }
  for (const auto* ids :
       {&owned.armor_config_id(), &owned.weapon_config_id(), &owned.adornment_config_id()}) {
    for (const int configId : *ids) insertEquipmentToIllustrated(configId);
  }
}

void Illustrated::insertEquipmentToIllustrated(int configId) {
  const auto* row = AllConfig::equipment().find(configId);
  // A design already in the book keeps its row's icon and rank and is just marked as owned. One
  // without an entry is added from the owned item's own row. An id that the config lacks changes
  // nothing.
  if (row) _equipments.try_emplace(row->equip_root(), entryOf(*row)).first->second.hasOwned = true;
}

void Illustrated::parseClientSync(const proto::ClientSync& sync) {
  for (const auto& change : sync.collection()) {
    // Other actions leave the general's state as it was.
    if (change.action() == proto::ClientSync::Add || change.action() == proto::ClientSync::Update) {
      setState(change.object());
    }
  }
}

void Illustrated::setState(const proto::CardPicture& page) {
  // The card is shared, so whoever holds it sees the new state too, until the next full update
  // replaces the card.
  if (const auto card = getCardByUnitRoot(page.id())) card->setState(page.state());
}

Illustrated::General Illustrated::getCardByUnitRoot(int unitRoot) const {
  const auto found = _cards.find(unitRoot);
  return found == _cards.end() ? nullptr : found->second;
}

const CollectionEquipment* Illustrated::getEquipmentByEquipRoot(int equipRoot) const {
  const auto found = _equipments.find(equipRoot);
  return found == _equipments.end() ? nullptr : &found->second;
}

std::vector<Illustrated::General> Illustrated::getCollectionCardsOwend() const {
  return entriesWhere(_cards,
                      [](const General& card) { return card->getState() == proto::CardPicture::HasOwned; });
}

std::vector<Illustrated::General> Illustrated::getCardsByCountry(int country) const {
  return entriesWhere(_cards, [country](const General& card) { return card->getCountry() == country; });
}

std::vector<Illustrated::General> Illustrated::getCardsByGradeAndCountry(int maxGrade, int country) const {
  return entriesWhere(_cards, [maxGrade, country](const General& card) {
    return card->getCountry() == country && card->getMaxGrade() == maxGrade;
  });
}

std::vector<const CollectionEquipment*> Illustrated::getEquipmentsByGradeAndEquipEype(int rank,
                                                                                      int type) const {
  std::vector<const CollectionEquipment*> kept;
  for (const auto& entry : _equipments | std::views::values) {
    // The pointer goes to the map's own entry: it survives insertions, but not the clearing in
    // `updateEquipment`.
    if (entry.rank == rank && entry.type == type) kept.push_back(&entry);
  }
  return kept;
}

}  // namespace client
