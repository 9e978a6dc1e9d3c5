/*
 * Sets a battle card to its recorded starting state, then applies the value changes that events
 * report, telling the view when the side changes.
 */
#include "client/model/battle/BattleCard.h"

#include "client/model/battle/BattleActors.h"
#include "protocol/battle.pb.h"
#include "protocol/battle_event.pb.h"

namespace client {
namespace {

constexpr int kFullRage = 100;

}  // namespace

void BattleCard::accept(const proto::NormalBattleResult::Card& entry) {
  initAttrById(entry.card_id());
  _index = entry.index();
  _type = static_cast<PbTroopType>(entry.type());
  _maxHp = entry.init_hp();
  _initHpRatio = entry.init_hpper();
  // With 2000 at most and a share of 5000, the card starts at 1000.
  _hp = _maxHp * _initHpRatio / kWholeShare;
  _angry = entry.init_angry();
  _maxAngry = kFullRage;
  setPos(entry.init_pos());
  setGroup(static_cast<BattleSide>(entry.group()));
  // Later side changes touch only the current group, so this keeps the side on which the card
  // began.
  _originalGroup = _group;
  _isPrimary = entry.is_primary();
  _isRotate = entry.is_rotate();
  _isBoss = false;
  _damageBear = entry.damage_bear();
  _damageOut = entry.damage_out();
}

void BattleCard::onChangeValue(const proto::CardChangeValueEvent& change) {
  const int64_t value = change.change_value();
  switch (change.change_type()) {
    case proto::BattleChange::ChangeTypeAngry: _angry = static_cast<int>(value); break;
    case proto::BattleChange::ChangeTypeMaxHp:
      _maxHp = value;
      // Works from the starting share again, not from the hit points of the moment: a new maximum
      // of 3000 at 5000 gives 1500.
      _hp = _maxHp * _initHpRatio / kWholeShare;
      break;
    case proto::BattleChange::ChangeTypeCurHp: _hp = value; break;
    case proto::BattleChange::ChangeTypeGroup: setGroup(static_cast<BattleSide>(value)); break;
    case proto::BattleChange::UNKNOWN: break;
  }
}

void BattleCard::setGroup(BattleSide side) {
  _group = side;
  if (_view) _view->setGroupView(side);
}

}  // namespace client
