#pragma once

#include "client/model/battle/BattleBoss.h"
#include "engine/scene/Node.h"

namespace client {

// The bar of a boss's hit points, in the place of the enemy's wall.
class BattleBossInfoView : public engine::Node {
public:
  explicit BattleBossInfoView(BattleBossPtr boss);

  void updateView();

private:
  BattleBossPtr _boss;
  engine::Node* _fill;
};

}  // namespace client
