/*
 * Casts a fighter's skill once his rage is full. castSkill picks the targets, works out one power
 * for all of them and lands the hits or heals, which go into a single event. Only then come the
 * spent rage, the targets' rage and the riders, each with events of its own, and the fallen are
 * cleared last. Every refusal comes before the rage is spent, so the fighter can try again later.
 */
#include "standin/battle/sim/Skills.h"

#include "standin/battle/sim/Blows.h"
#include "standin/battle/sim/Statuses.h"
#include "standin/battle/sim/Tactics.h"

namespace standin::sim {
namespace {

using Skill = cfg::CardSkillConfig;
using schema::AllConfig;

constexpr int kRowsPerValueRank = 1000;
constexpr int kRandomTargets = 3;
constexpr int kRageDrained = 40;
// Of a skill that runs down a column, so much is left when it meets the wall.
constexpr double kShareAtWall = 0.3;

bool heals(const Skill& skill) {
  return skill.reach() == Skill::WEAKEST_ALLY || skill.reach() == Skill::ALL_ALLIES;
}

double powerOf(const Field& field, const Fighter& caster, const Skill& skill) {
  // Rank 2 at level 5 reads row 3005. A fixed value of 120 with an attack of 200 and a ratio of
  // 1.5 gives a power of 420.
  const auto& level =
      AllConfig::cardskillfix().at((skill.card_value_rank() + 1) * kRowsPerValueRank + caster.skillLevel);
  return level.fix_value() + attackOf(field, caster) * skill.skill_ratio() / kFullRate;
}

Fighters alliesReached(Field& field, const Fighter& caster, const Skill& skill) {
  const Fighters allies = field.standing(caster.side);
  const auto health = [](const Fighter* ally) { return static_cast<double>(ally->hp) / ally->maxHp; };
  Fighter* weakest = std::ranges::min(allies, {}, health);
  // If even the weakest is unhurt, a plain heal would do nothing; an empty list makes castSkill
  // keep the rage. A skill with a rider goes ahead.
  if (weakest->hp == weakest->maxHp && skill.rider() == Skill::NOTHING) return {};
  return skill.reach() == Skill::ALL_ALLIES ? allies : Fighters{weakest};
}

Fighters enemiesReached(Field& field, const Fighter& caster, const Skill& skill) {
  Fighter* nearest = nearestEnemy(field, caster);
  if (!nearest) return {};
  Fighters enemies = field.enemiesOf(caster);
  const auto within = [&](int (*distance)(int, int), int most) {
    // Measured from the nearest enemy, not from the caster, so a column or a cross is centred on
    // that enemy.
    std::erase_if(enemies, [&](const Fighter* enemy) { return distance(enemy->cell, nearest->cell) > most; });
    return enemies;
  };
  switch (skill.reach()) {
    case Skill::COLUMN: return within(cells::columnsBetween, 0);
    case Skill::ROW: return within(cells::rowsBetween, 0);
    case Skill::CROSS: return within(cells::steps, 1);
    // By plain hit points, while allies are compared by the share they have left.
    case Skill::WEAKEST: return {std::ranges::min(enemies, {}, &Fighter::hp)};
    case Skill::RANDOM_THREE:
      // Drops enemies at random until three are left: five take two draws, three or fewer take
      // none.
      while (std::ssize(enemies) > kRandomTargets)
        enemies.erase(enemies.begin() + field.dice.between(0, std::ssize(enemies) - 1));
      return enemies;
    case Skill::ALL_ENEMIES: return enemies;
    default: return {nearest};
  }
}

proto::BattleHit heal(Fighter& ally, double power) {
  const int64_t amount = std::llround(power);
  ally.hp = std::min(ally.hp + amount, ally.maxHp);
  proto::BattleHit hit;
  hit.set_target(ally.index);
  // The whole heal, even past the maximum: 300 on 900 of 1000 records 300. An unhurt ally
  // therefore still counts as touched and can receive the rider.
  hit.set_damage(amount);
  hit.set_damage_type(static_cast<int>(HitKind::Cure));
  hit.set_final_hp(ally.hp);
  return hit;
}

void mendWall(Field& field, Side side, double power) {
  if (!field.hasWall(side)) return;
  Field::Wall& wall = field.wall(side);
  // Capped at what the wall lacks, so a whole wall gets no event.
  const int64_t amount = std::min<int64_t>(std::llround(power), wall.maxHp - wall.hp);
  if (amount == 0) return;
  wall.hp += amount;
  field.chronicle.wallMended(side, amount, wall.hp);
}

void applyRider(Field& field, Fighter& caster, Fighter& target, const Skill& skill, double power) {
  // Rolled anew for each touched target, so one cast can mend the wall several times.
  if (target.hp == 0 || !field.dice.chance(skill.rider_chance() / kFullRate)) return;
  switch (skill.rider()) {
    case Skill::NOTHING: return;
    case Skill::MEND_WALL: return mendWall(field, caster.side, power);
    case Skill::DRAIN_RAGE:
      field.chronicle.sign(target.index, Sign::RageDown);
      return field.addRage(target, -kRageDrained);
    default: inflict(field, caster, target, skill.rider());
  }
}

}  // namespace

bool castSkill(Field& field, Fighter& caster) {
  const Skill* skill = AllConfig::cardskill().find(caster.skill);
  if (!skill || caster.rage < kFullRage || caster.has(Status::CHARM)) return false;
  const Fighters targets =
      heals(*skill) ? alliesReached(field, caster, *skill) : enemiesReached(field, caster, *skill);
  if (targets.empty()) return false;

  const double power = powerOf(field, caster, *skill);
  proto::CardSkillEvent event;
  event.set_attacker(caster.index);
  event.set_skill_id(skill->id());
  // A column runs on into the enemy's wall, where the enemy has one.
  const bool meetsWall = skill->reach() == Skill::COLUMN && field.hasWall(opposite(caster.side));
  event.set_wall_group(meetsWall ? opposite(caster.side) : -1);
  Fighters touched;
  for (Fighter* target : targets) {
    event.add_target(target->index);
    auto& hit = *event.add_skill_damage() =
        heals(*skill) ? heal(*target, power) : landBlow(field, caster, *target, power);
    hit.set_skill_id(skill->id());
    // A missed target gains no rage and escapes the rider.
    if (hit.damage() > 0) touched.push_back(target);
  }
  if (meetsWall) *event.add_skill_damage() = landOnWall(field, caster, power * kShareAtWall);
  field.chronicle.write(EventType::Skill, event);

  field.setRage(caster, 0);
  for (Fighter* target : touched) {
    // Only survivors are stirred, so a kill by skill earns the caster no rage. The gain comes
    // before the rider: 50 with a drain becomes 65, then 25.
    if (!heals(*skill) && target->hp > 0) stirRage(field, caster, *target);
    applyRider(field, caster, *target, *skill, power);
  }
  field.clearTheFallen();
  return true;
}

}  // namespace standin::sim
