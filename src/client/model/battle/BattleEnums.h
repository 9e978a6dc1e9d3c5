#pragma once

// The numbers that the server's battle records carry.
namespace client {

enum class PbEventType {
  EventTypeMove,
  EventTypeAttack,
  EventTypeAlive,
  EventTypeWallBroken,
  EventTypeSkill,
  EventTypeSkillDamage,
  EventTypeChangeStatus,
  EventTypeDropItem,
  EventTypeTurn,
  EventTypeCombineSkill,
  EventTypeEffect,
  EventTypeChangeValue,
  EventTypeWallBeCure,
  EventTypeWallChangeValue,
  EventTypeWallAttack,
};

enum class PbDamageType { DamageNormal, DamageMiss, DamageBlock, DamageCritical, DamageResist, DamageCure };

enum class PbTargetType { TargetCard, TargetWall };

// A ranged troop can be forced to fight in close combat.
enum class PbAttackType { AttackNormal = 1, AttackForceMelee };

// A cell that no record types stays None.
enum class PbFieldType { None, Empty, Hill, Forest, Tower, Wall = 999 };

enum class PbExtraEffectId {
  Reduce = 1,
  Reflect,
  React,
  Resist,
  Shield,
  Immune,
  Shake,
  Restriction,
  BeRestriction,
  DoubleAngry,
  ReduceAngry,
};

// A card's unit type.
enum class PbTroopType {
  Infantry = 1,
  Cavalry,
  Archer,
  Martial,
  Hoursemen,
  Counselor,
  Taoist,
  Geomancer,
  Dancer,
  Catapult,
};

// The `sound_effect` of a skill effect row.
enum class BattleSkillHitType {
  None,
  Common,
  Fire,
  Water,
  Lighting,
  Poison,
  Restore,
  Chain,
  Shield,
  Injure = 14
};

enum class PbMoveEffect { Normal = 1, kMoveTypeClash };
enum class PbFightResultType { BlueGroupWin, RedGroupWin, TooMuchRound };
enum class BattleAttackEventState { Normal, Miss, Block, Critical };
using BattleWallAttackEventState = BattleAttackEventState;

}  // namespace client
