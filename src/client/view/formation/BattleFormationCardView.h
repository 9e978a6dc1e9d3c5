#pragma once

#include "client/model/formation/BattleFormation.h"
#include "client/model/item/ItemLists.h"
#include "engine/scene/Node.h"

namespace client {

// A candidate of the formation editor, placed by its centre.
class BattleFormationCardView : public engine::Node {
public:
  BattleFormationCardView(CardPtr card, BattleIndex slot);

  const CardPtr& getCard() const { return _card; }
  // Also marks the card.
  void setSelected(bool isSelected);

private:
  void showStars(engine::Node& row) const;

  CardPtr _card;
  engine::Node* _selectedMark = nullptr;
  engine::Node* _countryBadge = nullptr;
};

}  // namespace client
