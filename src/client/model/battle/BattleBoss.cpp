/*
 * Reads a boss's side and hit points from a record's player entry; negative hit points are logged
 * and become 1, while zero is kept.
 */
#include "client/model/battle/BattleBoss.h"

#include "base/Log.h"
#include "protocol/battle.pb.h"

namespace client {

BattleBoss::BattleBoss(const Trelvonic::Protocol::PlayerFightBaseData& side)
    : _group(static_cast<BattleSide>(side.group())), _hp(side.boss_hp()), _maxHp(side.boss_maxhp()) {
  if (_hp >= 0) return;
  base::log::error("Invalid boss hp:{}", side.boss_hp());
  _hp = 1;
}

}  // namespace client
