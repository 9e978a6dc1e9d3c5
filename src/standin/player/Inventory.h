#pragma once

#include <optional>

#include "protocol/inventory.pb.h"
#include "schema/Messages.h"
#include "standin/player/Reward.h"

namespace standin {

class Player;

// A player's cards, equipment and items. What it hands out stays valid until that thing is removed.
class Inventory {
public:
  enum class Bag { Items, Cards, Equipment };
  enum class Slot { Weapon = 1, Armor, Accessory };

  explicit Inventory(Player& player) : _player(player) {}

  // By instance id; null for what the player does not own.
  proto::Card* findCard(int id);
  proto::Equipment* findEquipment(int id);
  const proto::Item* findItem(int id) const;
  int64_t itemCount(int configId) const;

  // Below 0 when the bag is overfull.
  int freePlaces(Bag bag) const;
  // The first bag that the rewards would not fit into.
  std::optional<Bag> bagTooSmallFor(const Rewards& rewards) const;

  // Both enter the collection book. A new piece rolls its attributes.
  proto::Card& addCard(int configId);
  proto::Equipment& addEquipment(int configId);
  // The card leaves its equipment and every formation.
  void removeCard(int id);
  // The piece leaves whoever wears it.
  void removeEquipment(int id);

  // Takes the piece from whoever wears it, and replaces what the card wears in that slot.
  void equip(proto::Card& card, proto::Equipment& piece);
  void unequip(proto::Equipment& piece);

private:
  friend class Treasury;

  void addItems(int configId, int64_t amount);

  Player& _player;
};

}  // namespace standin
