#pragma once

#include "client/model/item/ItemLists.h"
#include "engine/scene/Node.h"

namespace client {

class CardFront;

// The front of a card alone, 480 x 660 about its origin, for screens that animate its rank.
class CardHeadLargeView : public engine::Node {
public:
  explicit CardHeadLargeView(CardPtr card = nullptr);

  // 0 draws nothing.
  void setCard(int configId);
  // The one given at construction.
  const CardPtr& getCard() const { return _card; }

  engine::Node& getSubRankLabel() const;
  // The lit star of a slot from 1, hidden above the card's rank. Null for a slot that the card lacks.
  engine::Node* getStarObj(int slot) const;
  engine::Node& getCardLayer() const;
  float getWidth() const { return size().width; }
  float getHeight() const { return size().height; }

private:
  CardPtr _card;
  CardFront* _cardLayer;
};

}  // namespace client
