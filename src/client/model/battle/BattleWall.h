/*
 * Holds the side, level and hit points of a wall, which change through events or are set directly.
 */
#pragma once

#include <memory>

#include "client/model/battle/BattleCells.h"
#include "schema/Messages.h"

namespace client {

// The wall of one side.
class BattleWall {
public:
  // A new wall is full: `hp` becomes both the current value and the maximum.
  explicit BattleWall(BattleSide side, int level = 1, double hp = 1)
      : _group(side), _level(level), _hp(hp), _maxHp(hp) {}

  void onChangeValue(const proto::WallChangeValueEvent& change);

  BattleSide getGroup() const { return _group; }
  // Chooses its look.
  int getLevel() const { return _level; }
  double getHp() const { return _hp; }
  // Sets the current value only, and stores it as given.
  void setHp(double hp) { _hp = hp; }
  double getMaxHp() const { return _maxHp; }

private:
  BattleSide _group;
  int _level;
  double _hp;
  double _maxHp;
};

using BattleWallPtr = std::shared_ptr<BattleWall>;

}  // namespace client
