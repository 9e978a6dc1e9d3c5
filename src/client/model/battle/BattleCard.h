#pragma once

#include <memory>
#include <optional>

#include "base/Weak.h"
#include "client/model/battle/BattleCells.h"
#include "client/model/battle/BattleEnums.h"
#include "client/model/item/Card.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class NormalBattleResult_Card;
}

namespace client {

class CardActor;

// A card on the battle grid. Its hit points are a stored value, where a Card computes them from its level.
class BattleCard : public Card {
public:
  static constexpr int kWholeShare = 10000;

  // Takes the card as a battle record says it started.
  void accept(const proto::NormalBattleResult_Card& entry);
  void onChangeValue(const proto::CardChangeValueEvent& change);

  // What battles, events and views call it.
  int getIndex() const { return _index; }
  void setIndex(int index) { _index = index; }
  int getInfoId() const { return getConfigId(); }
  void setInfoId(int unitId) { setConfigId(unitId); }
  PbTroopType getType() const { return _type; }
  void setType(PbTroopType troop) { _type = troop; }

  double getHp() const override { return _hp; }
  void setHp(double hp) { _hp = hp; }
  double getMaxHp() const { return _maxHp; }
  void setMaxHp(double maxHp) { _maxHp = maxHp; }
  // The share of its hit points that it started with, in 1/10000.
  int getInitHpRatio() const { return _initHpRatio; }
  int getAngry() const { return _angry; }
  void setAngry(int rage) { _angry = rage; }
  int getMaxAngry() const { return _maxAngry; }

  int getPos() const override { return getPosition(); }
  void setPos(int cell) override { setPosition(cell); }
  bool getIsPrimary() const { return _isPrimary; }
  void setIsPrimary(bool isLeader) { _isPrimary = isLeader; }
  // Part of a boss, whose bar shows its hit points. This is not the leader flag that it is on a Card.
  bool getIsBoss() const override { return _isBoss; }
  void setIsBoss(bool isBoss) override { _isBoss = isBoss; }
  bool getIsRotate() const { return _isRotate; }

  // The side it fights for now: red until it is given one. Its view hears of a change.
  BattleSide getGroup() const { return _group; }
  void setGroup(BattleSide side);
  BattleSide getOriginalGroup() const { return _originalGroup; }
  void setOriginalGroup(BattleSide side) { _originalGroup = side; }

  // Whether a preview has it in the attacking half.
  bool getIsMySide() const { return isInHalf(true); }
  void setIsMySide(bool attacks) { _isMySide = attacks; }
  // A card of a replay is in neither half.
  bool isInHalf(bool attacking) const { return _isMySide == attacking; }

  // Totals of the whole battle.
  int64_t getDamageBear() const { return _damageBear; }
  int64_t getDamageOut() const { return _damageOut; }
  // What the preview shows.
  int64_t getHpFix() const { return _hpFix; }
  void setHpFix(int64_t hp) { _hpFix = hp; }
  int64_t getAttackFix() const { return _attackFix; }
  void setAttackFix(int64_t attack) { _attackFix = attack; }

  CardActor* getView() const { return _view.get(); }
  void setView(base::Weak<CardActor> view) { _view = view; }
  // The inventory's card behind one of the player's own in a preview.
  const CardPtr& getOrgCard() const { return _orgCard; }
  void setOrgCard(CardPtr card) { _orgCard = std::move(card); }

private:
  int _index = 0;
  PbTroopType _type{};
  double _hp = 1;
  double _maxHp = 1;
  int _initHpRatio = kWholeShare;
  int _angry = 1;
  int _maxAngry = 2;
  bool _isPrimary = false;
  bool _isBoss = false;
  bool _isRotate = false;
  BattleSide _group = BattleSide::Red;
  BattleSide _originalGroup = BattleSide::Red;
  std::optional<bool> _isMySide;
  int64_t _damageBear = 0;
  int64_t _damageOut = 0;
  int64_t _hpFix = 0;
  int64_t _attackFix = 0;
  base::Weak<CardActor> _view;
  CardPtr _orgCard;
};

using BattleCardPtr = std::shared_ptr<BattleCard>;

}  // namespace client
