#pragma once

#include <memory>

#include "client/model/battle/BattleEnums.h"

namespace client {

// One playing cell.
class BattleField {
public:
  explicit BattleField(int cell) : _pos(cell), _index(cell) {}

  int getPos() const { return _pos; }
  // 1 to 24 in a preview; the cell's own number in a replay.
  int getIndex() const { return _index; }
  void setIndex(int index) { _index = index; }
  PbFieldType getType() const { return _type; }
  void setType(PbFieldType terrain) { _type = terrain; }

private:
  int _pos;
  int _index;
  PbFieldType _type = PbFieldType::None;
};

using BattleFieldPtr = std::shared_ptr<BattleField>;

}  // namespace client
