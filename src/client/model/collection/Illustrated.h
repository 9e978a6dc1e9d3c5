#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/model/collection/CollectionEquipment.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class CardPicture;
}

namespace client {

class CollectionCard;

// The collection book: the generals that the player has met or owned, and the equipment ever owned.
class Illustrated {
public:
  using General = std::shared_ptr<CollectionCard>;

  // Each rebuilds its half of the book.
  void updateCollection(const proto::CardPictureState& collection);
  void updateEquipment(const proto::EquipmentStatics& owned);

  void insertEquipmentToIllustrated(int configId);
  void parseClientSync(const proto::ClientSync& sync);

  // By root.
  const std::map<int, General>& getCollectionCards() const { return _cards; }
  const std::map<int, CollectionEquipment>& getEquipments() const { return _equipments; }
  // Null for what the book does not list.
  General getCardByUnitRoot(int unitRoot) const;
  const CollectionEquipment* getEquipmentByEquipRoot(int equipRoot) const;

  std::vector<General> getCollectionCardsOwend() const;
  // In no particular order.
  std::vector<General> getCardsByCountry(int country) const;
  std::vector<General> getCardsByGradeAndCountry(int maxGrade, int country) const;
  std::vector<const CollectionEquipment*> getEquipmentsByGradeAndEquipEype(int rank, int type) const;

private:
  void setState(const proto::CardPicture& page);

  std::map<int, General> _cards;
  std::map<int, CollectionEquipment> _equipments;
};

}  // namespace client
