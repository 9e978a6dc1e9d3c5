#pragma once

#include "client/model/item/ItemLists.h"
#include "client/view/component/card/FlipCard.h"

namespace client {

// The full card of a piece of equipment: `make<EquipOrbitCard>(configId)->show()`.
class EquipOrbitCard : public FlipCard {
public:
  // Without a piece its back has no attributes.
  explicit EquipOrbitCard(int configId, const Equipment* piece = nullptr, int priority = kDefaultPriority);
  explicit EquipOrbitCard(const Equipment& piece, int priority = kDefaultPriority);

  void show();

private:
  static engine::NodePtr makeFront(int configId);
  static engine::NodePtr makeBack(int configId, const Equipment* piece);
  bool turnsOver(const engine::Touch& touch) const override;
};

}  // namespace client
