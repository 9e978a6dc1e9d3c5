/*
 * Turns attacks into lost hit points, events and rage. A normal blow runs from strike through
 * landBlow, which rolls the kind of hit and takes the hit points at once; the event follows, then
 * rage, and the fallen are cleared last. landBlow and landOnWall write no event, so a skill can
 * gather several hits into one. Random draws come from field.dice, so a change in their order
 * changes the rest of the fight for the same seed.
 */
#include "standin/battle/sim/Blows.h"

#include "config/battle.pb.h"
#include "standin/battle/sim/Tactics.h"

namespace standin::sim {
namespace {

constexpr int kRowsPerTroop = 100;
constexpr double kCritical = 1.5;
constexpr double kBlocked = 0.5;
constexpr double kShielded = 0.6;
constexpr double kCramped = 0.8;  // A ranged troop with the enemy upon it.
constexpr double kMorale = 0.25;  // What a rally adds to the attack, and a weakening takes.
constexpr double kSpread = 0.08;
constexpr double kLeastShare = 0.2;  // No armour takes more than the rest.
constexpr double kSiegeEngine = 2;

constexpr int kRageForStriking = 35;
constexpr int kRageForBeingHit = 15;
constexpr int kRageForKilling = 20;

constexpr int kWallReach = 2;
constexpr double kArrowShareOfWall = 0.06;

// Above 1 when the one troop has the better of the other.
double advantage(const Fighter& one, const Fighter& other) {
  // Rows are keyed by the ordered pair: troop 2 against troop 3 is row 203, and the reverse is row
  // 302. A pair without a row is even.
  const auto* row = schema::AllConfig::uniteffect().find(static_cast<int>(one.troop) * kRowsPerTroop +
                                                         static_cast<int>(other.troop));
  return row ? row->atk_rate() / kFullRate : 1;
}

// A miss is settled first and a block last, so a critical hit can't be blocked. Hit 0.95 against
// Evade 0.10 gives a chance of 0.85 to land.
HitKind rollKind(Field& field, const Fighter& attacker, const Fighter& target) {
  const auto wins = [&](const Fighter& one, Property rate, const Fighter& other, Property against) {
    return field.dice.chance(field.rate(one, rate) - field.rate(other, against));
  };
  if (!wins(attacker, Property::Hit, target, Property::Evade)) return HitKind::Miss;
  if (wins(attacker, Property::Critical, target, Property::Toughness)) return HitKind::Critical;
  if (wins(target, Property::Block, attacker, Property::Precision)) return HitKind::Block;
  return HitKind::Normal;
}

double shareThatLands(const Field& field, const Fighter& attacker, const Fighter& target, HitKind kind) {
  // The floor covers only this sum: an increase of 0.1 against a reduction of 1.2 gives 0.2, but a
  // block and a shield can still bring that down to 0.06.
  double share = std::max(kLeastShare, 1 + field.rate(attacker, Property::DamageIncrease) -
                                           field.rate(target, Property::DamageReduce));
  if (kind == HitKind::Critical) share *= kCritical + field.rate(attacker, Property::CriticalDamage);
  if (kind == HitKind::Block) share *= kBlocked;
  if (target.has(Status::SHIELD)) share *= kShielded;
  return share * advantage(attacker, target);
}

int64_t rollDamage(Field& field, double mean) {
  // A mean of 100 gives 92 to 108. The least is 1, so a damage of 0 means a miss, which the
  // callers rely on.
  return std::max<int64_t>(1, std::llround(mean * field.dice.real(1 - kSpread, 1 + kSpread)));
}

void addSign(proto::CardAttackEvent& event, const Fighter& fighter, Sign sign) {
  auto& effect = *event.add_effect();
  effect.set_target(fighter.index);
  effect.set_skill_effect_id(static_cast<int>(sign));
}

}  // namespace

double attackOf(const Field& field, const Fighter& fighter) {
  // The two statuses cancel out when a fighter bears both. An attack of 200 with a rate of 0.1 and
  // a rally gives 270.
  const double morale = kMorale * (fighter.has(Status::RALLY) - fighter.has(Status::WEAKEN));
  return fighter.attack * (1 + field.rate(fighter, Property::AttackRate) + morale);
}

proto::BattleHit landBlow(Field& field, Fighter& attacker, Fighter& target, double power) {
  const HitKind kind = rollKind(field, attacker, target);
  const int64_t damage =
      kind == HitKind::Miss ? 0 : rollDamage(field, power * shareThatLands(field, attacker, target, kind));
  target.hurt(damage, &attacker);

  proto::BattleHit hit;
  hit.set_target(target.index);
  // The full blow, even beyond what the target had: 150 against 40 hit points records 150 here,
  // while the damage totals grow by 40.
  hit.set_damage(damage);
  hit.set_damage_type(static_cast<int>(kind));
  hit.set_final_hp(target.hp);
  return hit;
}

proto::BattleHit landOnWall(Field& field, Fighter& attacker, double power) {
  const Side side = opposite(attacker.side);
  // A wall can't evade, block or wear armour, so only the spread and the siege bonus apply.
  const int64_t damage = rollDamage(field, power * (attacker.troop == Troop::Catapult ? kSiegeEngine : 1));
  const int64_t lost = std::min(damage, field.wall(side).hp);
  field.wall(side).hp -= lost;
  attacker.damageDealt += lost;

  proto::BattleHit hit;
  hit.set_target(side);
  hit.set_is_attack_wall(true);
  hit.set_damage(damage);
  hit.set_final_hp(field.wall(side).hp);
  return hit;
}

void stirRage(Field& field, Fighter& attacker, Fighter& target) {
  if (target.hp > 0) return field.addRage(target, kRageForBeingHit);
  // Without this, a killer whose bar is already full would show an arrow for no gain.
  if (attacker.rage == kFullRage) return;
  field.chronicle.sign(attacker.index, Sign::RageUp);
  field.addRage(attacker, kRageForKilling);
}

void strike(Field& field, Fighter& attacker, Fighter& target) {
  const bool isCramped = isRanged(attacker) && cells::steps(attacker.cell, target.cell) == 1;
  const auto hit = landBlow(field, attacker, target, attackOf(field, attacker) * (isCramped ? kCramped : 1));

  proto::CardAttackEvent event;
  event.set_attacker(attacker.index);
  event.set_is_force_melee(isCramped);
  *event.add_sub_attack() = hit;
  if (hit.damage() > 0) {
    if (advantage(attacker, target) > 1) addSign(event, attacker, Sign::Advantage);
    if (advantage(target, attacker) > 1) addSign(event, attacker, Sign::Disadvantage);
    if (target.has(Status::SHIELD)) addSign(event, target, Sign::Shield);
  }
  field.chronicle.write(EventType::Attack, event);

  // Paid even for a miss, and before the killer's share: from 70 this fills the bar, so a kill
  // adds nothing more.
  field.addRage(attacker, kRageForStriking);
  if (hit.damage() > 0) stirRage(field, attacker, target);
  field.clearTheFallen();
}

void strikeWall(Field& field, Fighter& attacker) {
  proto::CardAttackEvent event;
  event.set_attacker(attacker.index);
  *event.add_sub_attack() = landOnWall(field, attacker, attackOf(field, attacker));
  field.chronicle.write(EventType::Attack, event);
  field.addRage(attacker, kRageForStriking);
}

void shootFromWall(Field& field, Side side) {
  if (!field.hasWall(side)) return;
  Fighters targets = field.standing(opposite(side));
  // Charm changes sides but not homes. This spares the wall's own fighters who were charmed away,
  // while charmed enemies are already absent from the list.
  std::erase_if(targets, [&](const Fighter* each) {
    return each->home == side || cells::rowsToWall(each->cell, side) > kWallReach;
  });
  if (targets.empty()) return;

  proto::WallAttackEvent volley;
  volley.set_attacker(side);
  for (const Fighter* target : targets) volley.add_sub_attack()->set_target(target->index);
  field.chronicle.write(EventType::WallAttack, volley);
  for (Fighter* target : targets) {
    // Taken from the wall's full strength, not from what is left: a maximum of 5000 gives 276 to
    // 324. Shields and armour don't count.
    const int64_t damage = rollDamage(field, field.wall(side).maxHp * kArrowShareOfWall);
    target->hurt(damage, nullptr);
    field.chronicle.damage(target->index, damage, target->hp);
  }
  field.clearTheFallen();
}

}  // namespace standin::sim
