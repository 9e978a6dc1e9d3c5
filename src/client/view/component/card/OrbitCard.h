#pragma once

#include "client/model/item/ItemLists.h"
#include "client/view/component/card/FlipCard.h"

namespace client {

// A general's full card: `make<OrbitCard>(configId)->show()`.
class OrbitCard : public FlipCard {
public:
  // Without a card it shows a fresh one of level 1. Art and texts follow the id, the numbers the card.
  explicit OrbitCard(int configId, CardPtr card = nullptr);
  explicit OrbitCard(const CardPtr& card);

  // As a popup of its own.
  void show();
  // Inside somebody else's popup, a little above the node's origin.
  void show(engine::Node& parentNode);

private:
  void onTouchOutside() override;
};

}  // namespace client
