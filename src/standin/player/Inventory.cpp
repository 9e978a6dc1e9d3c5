/*
 * Keeps a player's cards, equipment and item stacks consistent inside the player's state. Who
 * wears what is written down twice, as the piece's card_id and as the card's slot, and equip and
 * unequip change both together. Removal therefore goes through unequip before anything is erased.
 * New things take their ids from the player's counter, and cards and equipment are also entered in
 * the collection book.
 */
#include "standin/player/Inventory.h"

#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/item.pb.h"
#include "standin/core/Game.h"
#include "standin/core/Lists.h"
#include "standin/player/Attributes.h"
#include "standin/player/Player.h"

namespace standin {
namespace {

using schema::AllConfig;
using Slot = Inventory::Slot;

// The table's equip_type must use the numbers of Slot, since it is cast without a check.
Slot slotOf(const proto::Equipment& piece) {
  return Slot{AllConfig::equipment().at(piece.config_id()).equip_type()};
}

int wornIn(const proto::Card& card, Slot slot) {
  return slot == Slot::Weapon ? card.weapon() : slot == Slot::Armor ? card.armor() : card.adornment();
}

void setWorn(proto::Card& card, Slot slot, int piece) {
  switch (slot) {
    case Slot::Weapon: return card.set_weapon(piece);
    case Slot::Armor: return card.set_armor(piece);
    case Slot::Accessory: return card.set_adornment(piece);
  }
}

void collect(proto::EquipmentStatics& book, const proto::Equipment& piece) {
  const Slot slot = slotOf(piece);
  auto& owned = slot == Slot::Weapon  ? *book.mutable_weapon_config_id()
                : slot == Slot::Armor ? *book.mutable_armor_config_id()
                                      : *book.mutable_adornment_config_id();
  // One entry per config id, however many such pieces the player gets. Removing a piece leaves the
  // book as it is.
  if (!contains(owned, piece.config_id())) owned.Add(piece.config_id());
}

}  // namespace

proto::Card* Inventory::findCard(int id) {
  return findIn(*_player.state().mutable_card()->mutable_card(), &proto::Card::id, id);
}

proto::Equipment* Inventory::findEquipment(int id) {
  return findIn(*_player.state().mutable_equipment()->mutable_equipment(), &proto::Equipment::id, id);
}

const proto::Item* Inventory::findItem(int id) const {
  return findIn(_player.state().item().item(), &proto::Item::id, id);
}

// Takes the config id, unlike findItem, which takes the stack's own id.
int64_t Inventory::itemCount(int configId) const {
  const auto* stack = findIn(_player.state().item().item(), &proto::Item::type_id, configId);
  return stack ? stack->count() : 0;
}

int Inventory::freePlaces(Bag bag) const {
  const auto& state = _player.state();
  const auto& limit = state.common().limit();
  if (bag == Bag::Items) return limit.max_item_bag_size() - state.item().item_size();
  if (bag == Bag::Cards) return limit.max_backup_card_bag_size() - state.card().card_size();
  return limit.max_equipment_bag_size() - state.equipment().equipment_size();
}

std::optional<Inventory::Bag> Inventory::bagTooSmallFor(const Rewards& rewards) const {
  // Needs are summed per bag first, as rewards that fit one by one may not fit together.
  std::map<Bag, int64_t> needed;
  std::set<int> newStacks;
  for (const Reward& reward : rewards) {
    if (reward.kind == Reward::Kind::Card) needed[Bag::Cards] += reward.count;
    if (reward.kind == Reward::Kind::Equipment) needed[Bag::Equipment] += reward.count;
    // A stack takes one place whatever its count, and none if the player already has that item.
    // Two rewards of the same new item need one place, which `newStacks` sees to.
    if (reward.kind == Reward::Kind::Item && itemCount(reward.id) == 0 &&
        newStacks.insert(reward.id).second) {
      ++needed[Bag::Items];
    }
  }
  // The map runs in the order of Bag, so items are reported before cards and cards before
  // equipment. A bag that no reward goes into is not in it, so its being overfull does not matter.
  for (const auto& [bag, places] : needed) {
    if (places > freePlaces(bag)) return bag;
  }
  return std::nullopt;
}

proto::Card& Inventory::addCard(int configId) {
  // The book has one page per unit_root, so units that share a root share the page.
  const int root = AllConfig::unit().at(configId).unit_root();
  auto& pages = *_player.state().mutable_collection()->mutable_object();
  findOrAdd(pages, &proto::CardPicture::id, &proto::CardPicture::set_id, root)
      .set_state(proto::CardPicture::HasOwned);

  proto::Card& card = *_player.state().mutable_card()->add_card();
  card.set_id(_player.nextInstanceId());
  card.set_config_id(configId);
  return card;
}

proto::Equipment& Inventory::addEquipment(int configId) {
  const auto& row = AllConfig::equipment().at(configId);
  proto::Equipment& piece = *_player.state().mutable_equipment()->add_equipment();
  piece.set_id(_player.nextInstanceId());
  piece.set_config_id(configId);
  piece.set_level(1);
  addAttributes(piece, row.base_prop(), proto::EquipmentAttribute::Base, _player.game().dice());
  addAttributes(piece, row.random_prop(), proto::EquipmentAttribute::Random, _player.game().dice());
  // Needs the config id and level set above, and has to follow the Base attributes, whose rolled
  // values it replaces.
  updateBaseAttribute(piece);
  collect(*_player.state().mutable_equipment_statics(), piece);
  return piece;
}

void Inventory::removeCard(int id) {
  auto& state = _player.state();
  // Must come before the card is erased: unequip looks the wearer up, and without one it would
  // return and leave card_id pointing at a card that is gone.
  for (auto& piece : *state.mutable_equipment()->mutable_equipment()) {
    if (piece.card_id() == id) unequip(piece);
  }
  for (auto& formation : *state.mutable_battle()->mutable_battle()) {
    eraseFrom(*formation.mutable_cards(), &proto::FormationCard::card, id);
  }
  eraseFrom(*state.mutable_card()->mutable_card(), &proto::Card::id, id);
}

void Inventory::removeEquipment(int id) {
  // Clears the wearer's slot while the piece can still be found; otherwise the card would keep the
  // id of a piece that no longer exists.
  if (auto* piece = findEquipment(id)) unequip(*piece);
  eraseFrom(*_player.state().mutable_equipment()->mutable_equipment(), &proto::Equipment::id, id);
}

void Inventory::equip(proto::Card& card, proto::Equipment& piece) {
  const Slot slot = slotOf(piece);
  // Taking the piece off first also covers a card that already wears it: its slot is then 0, no
  // piece is found to replace, and the piece is put back on.
  unequip(piece);
  if (auto* replaced = findEquipment(wornIn(card, slot))) unequip(*replaced);
  setWorn(card, slot, piece.id());
  piece.set_card_id(card.id());
}

void Inventory::unequip(proto::Equipment& piece) {
  // A card_id of 0 finds no card, so a piece that nobody wears is left alone.
  auto* wearer = findCard(piece.card_id());
  if (!wearer) return;
  setWorn(*wearer, slotOf(piece), 0);
  piece.set_card_id(0);
}

void Inventory::addItems(int configId, int64_t amount) {
  auto& stacks = *_player.state().mutable_item()->mutable_item();
  // `amount` may be negative. Exactly 0 left removes the stack and frees its place; a result below
  // 0 is not caught here, so callers must not take more than itemCount.
  const int64_t count = itemCount(configId) + amount;
  if (count == 0) return eraseFrom(stacks, &proto::Item::type_id, configId);

  auto& stack = findOrAdd(stacks, &proto::Item::type_id, &proto::Item::set_type_id,
                          AllConfig::item().at(configId).id());
  // Only a stack that was just created lacks an id; an existing one keeps its own.
  if (!stack.has_id()) stack.set_id(_player.nextInstanceId());
  // The stored count stops at the int32 maximum, and what goes beyond it is lost.
  stack.set_count(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

}  // namespace standin
