#pragma once

#include <memory>

#include "client/model/battle/BattleCells.h"

namespace Trelvonic::Protocol {
class PlayerFightBaseData;
}

namespace client {

// The one pool of hit points that all cards of a boss share. Its bar stands in place of the red wall.
class BattleBoss {
public:
  explicit BattleBoss(const Trelvonic::Protocol::PlayerFightBaseData& side);

  BattleSide getGroup() const { return _group; }
  double getHp() const { return _hp; }
  void setHp(double hp) { _hp = hp; }
  double getMaxHp() const { return _maxHp; }

private:
  BattleSide _group;
  double _hp;
  double _maxHp;
};

using BattleBossPtr = std::shared_ptr<BattleBoss>;

}  // namespace client
