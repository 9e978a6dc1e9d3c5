#pragma once

#include "client/model/item/Card.h"
#include "client/model/item/ItemLists.h"

namespace Trelvonic::Protocol {
class MineCard;
}

namespace client {

// A worker or a hole's occupant, with where and how long it works.
class MiningCard : public Card {
public:
  // Null for a record that names no unit.
  static std::shared_ptr<MiningCard> from(const proto::MineCard& record);
  explicit MiningCard(const proto::MineCard& record);

  int64_t getOwnerId() const { return _ownerId; }
  int64_t getMineOwnerId() const { return _mineOwnerId; }
  int getHolePosition() const { return _holePosition; }
  int64_t getStart() const { return _start; }
  int64_t getDuration() const { return _duration; }
  // The general as the record describes it, apart from any card of the inventory.
  const CardPtr& getCardInfo() const { return _cardInfo; }

private:
  void initCardInfo(const proto::Card& info);

  int64_t _ownerId;
  int64_t _mineOwnerId;
  int _holePosition;
  int64_t _start;
  int64_t _duration;
  CardPtr _cardInfo;
};

}  // namespace client
