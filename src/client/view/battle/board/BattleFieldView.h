#pragma once

#include "client/model/battle/BattleField.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace client {

class Battle;

// One cell of the grid, drawn about its origin: its ground, its terrain, and whether it is still locked.
class BattleFieldView : public engine::Node {
public:
  // Cells are locked only for a battle that has a screen.
  BattleFieldView(BattleFieldPtr field, const Battle& battle);

  void setData(BattleFieldPtr field, const Battle& battle);
  const BattleFieldPtr& getData() const { return _field; }
  bool getIsLocked() const { return _isLocked; }
  void setIsLocked(bool isLocked) { _isLocked = isLocked; }

  engine::Task<> playDropItem();

private:
  BattleFieldPtr _field;
  bool _isLocked;
  engine::Sprite* _terrain;
};

}  // namespace client
