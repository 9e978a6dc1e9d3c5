#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/model/item/ItemLists.h"
#include "client/model/item/Reward.h"
#include "client/model/package/Roster.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class Card;
}

namespace client {

class ShopItem;

// The inventory: every card, piece of equipment and stack of items that the player owns. It is filled at
// login, and from then on changed by client syncs alone. ItemOrder.h sorts and filters its lists.
class Package {
public:
  // Replaces everything. The player must have been filled from the same message.
  void update(const proto::PlayerBaseInformation& state);

  // Applies what a reply changed to the inventory, the player and the other models. A block of the reply
  // being handled is applied only once, however many ask (see SyncKeeper).
  void parseClientSyncMsg(const proto::ClientSync& sync);
  // What the block gives the player; ask before it is applied.
  GainedItems getGainedItemsExt(const proto::ClientSync& sync) const;

  void insertCard(const proto::Card& record);
  void updateCardAttr(const proto::Card& record);
  void removeCard(int id);
  void insertEquipItems(const proto::Equipment& record);
  void updateEquip(const proto::Equipment& record);
  void removeEquip(int id);
  // A stack of the same item takes the record's count and keeps its id.
  void insertPropsItem(const proto::Item& record);
  // A count of 0 removes the stack.
  void updatePropsItem(int id, int count);

  // Lookups give null for what is not held.
  const CardList& getAllCards() const { return _cards.all(); }
  CardPtr getCardById(int id) const;
  int getCardNumByConfigId(int configId) const;

  // Marks every card with its place in the current attack formation, and rebuilds the battle and idle lists.
  void sortingCards();
  // The current attack formation, by id.
  CardList getBattleCards();
  // The others as of the last `sortingCards`, without miners and experience cards, the rarest first.
  CardList getIdleCards();
  // The cards outside the attack formation and the mines, experience cards too.
  CardList getIdleCardsExt(int exceptId = 0) const;

  const EquipmentList& getAllEquipments() const { return _equipment.all(); }
  EquipmentPtr getEquipmentById(int id) const;
  EquipmentList getEquipmentsByType(int equipmentType) const;
  EquipmentList getIdleEquipments() const;
  int getEquipNumByConfigId(int configId) const;

  const PropsList& getPropsArray() const { return _props; }
  PropsPtr getPropsById(int id) const;
  PropsPtr getPropsByConfigId(int configId) const;
  int getPropsNumByConfigId(int configId) const;
  PropsList getPropsExceptChips() const;
  PropsList getMergedPropsArray() const;
  // The stacks of one item type, the commonest first.
  PropsList getBooksByType(int itemType) const;
  PropsList getSkillBooks() const;
  // How many of the wanted boxes the keys held can open.
  int getBoxNumByKey(int boxConfigId, int wanted) const;

  // The goods of the collection sales. Nothing fills that list, so it is absent: null.
  const std::vector<std::shared_ptr<ShopItem>>* getCollectSales() const { return nullptr; }

  // Whether so many more fit. Chips take no room.
  bool checkItemBagEnoughSpace(int count) const;
  bool checkCardBagEnoughSpace(int count) const;
  bool checkEquipBagEnoughSpace(int count) const;
  // The price of the n-th cell bought for the item bag, from 1.
  static int getBagCellPrice(int ordinal);

  // Red dots: the card can be improved; a special box can be opened.
  bool checkCardHasTip(const Card& card) const;
  bool getIsBoxZorbitValid() const;

private:
  void applyChanges(const proto::ClientSync& sync);
  void addStack(const proto::Item& record);
  void linkWornPieces(Card& card, const proto::Card& record) const;
  void adoptFirstCardAsAvatar() const;

  Roster<Card> _cards;
  Roster<Equipment> _equipment;
  PropsList _props;
  CardList _battleCards;
  CardList _idleCards;
  // A piece goes on naming a removed card as its wearer until the server says otherwise.
  CardList _removedWearers;
};

}  // namespace client
