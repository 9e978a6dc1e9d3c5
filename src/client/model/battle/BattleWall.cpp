/*
 * Applies wall changes as absolute values: a new maximum also refills the wall, while a new
 * current value leaves the maximum alone.
 */
#include "client/model/battle/BattleWall.h"

#include "protocol/battle_event.pb.h"

namespace client {

void BattleWall::onChangeValue(const proto::WallChangeValueEvent& change) {
  if (change.change_type() == proto::BattleChange::ChangeTypeMaxHp) _hp = _maxHp = change.change_value();
  if (change.change_type() == proto::BattleChange::ChangeTypeCurHp) _hp = change.change_value();
}

}  // namespace client
