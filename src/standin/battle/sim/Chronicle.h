/*
 * Defines the vocabulary of a battle record, with its event types, hit kinds and signs, and the
 * writer that the simulation shares through Field.
 */
#pragma once

#include "protocol/battle_event.pb.h"
#include "schema/Messages.h"
#include "standin/battle/Army.h"
#include "standin/battle/Cells.h"

namespace standin::sim {

// The position is the number stored in the record, from Move as 0 to WallAttack as 14, so an entry
// put in the middle would renumber those after it.
enum class EventType {
  Move,
  Attack,
  Alive,
  WallBroken,
  Skill,
  SkillDamage,
  Status,
  Drop,
  Turn,
  CombinedSkill,
  Effect,
  ChangeValue,
  WallCure,
  WallChangeValue,
  WallAttack,
};

// Stored by number as a hit's damage type, so the order matters here too.
enum class HitKind { Normal, Miss, Block, Critical, Resist, Cure };

// A word or an arrow that shows on a card.
enum class Sign { Shield = 5, Immune = 6, Advantage = 8, Disadvantage = 9, RageUp = 10, RageDown = 11 };

// Writes the events of a battle record. Cards are named by their index.
class Chronicle {
public:
  explicit Chronicle(proto::NormalBattleResult& record) : _record(record) {}

  void write(EventType type, const google::protobuf::Message& event);

  void turn(int card, int round);
  void move(int card, int from, int to);
  void fall(int card, bool isLeader);
  void chest(int cell);
  void sign(int card, Sign sign);
  void change(int card, proto::BattleChange::Type what, int64_t value);
  void damage(int card, int64_t amount, int64_t hpLeft);
  void status(int card, int status, bool isAdded);
  void propertyRaised(int card, Property property);
  void bond(Side side, int skill);
  void wallChange(Side side, proto::BattleChange::Type what, int64_t value);
  void wallMended(Side side, int64_t amount, int64_t hpLeft);
  void wallBroken(Side side);

private:
  // Not owned: the record must outlive the chronicle.
  proto::NormalBattleResult& _record;
};

}  // namespace standin::sim
