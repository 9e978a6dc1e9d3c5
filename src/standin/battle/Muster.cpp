/*
 * Turns cards and monsters into warriors with final hit points, attack and rates. Both kinds of
 * army go through `warriorOf`, which joins the unit's growth, its level curve, gear and talents.
 * The callers then set what depends on the line-up, such as cell and leader. For a garrison, the
 * monster's row also replaces several of the computed values.
 */
#include "standin/battle/Muster.h"

#include "config/battle.pb.h"
#include "config/campaign.pb.h"
#include "config/card.pb.h"
#include "config/player.pb.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"
#include "standin/battle/Cells.h"
#include "standin/player/CardLevels.h"
#include "standin/player/Player.h"

namespace standin {
namespace {

using schema::AllConfig;
using Growth = cfg::UnitGrownConfig;

// A curve's type and level share one key: type 3 at level 80 is row 3080.
constexpr int kLevelsPerCurve = 1000;
constexpr int kLevelsPerWallLevel = 15;
constexpr int kPropertyTalent = 4;  // A skill type.

// Pairs each rate with the getter of its inborn value, so that one loop can add inborn, gear and
// talent shares.
constexpr std::pair<Property, int32_t (Growth::*)() const> kInbornRates[] = {
    {Property::Hit, &Growth::hit},
    {Property::Evade, &Growth::evade},
    {Property::Critical, &Growth::cri},
    {Property::Toughness, &Growth::toughness},
    {Property::Block, &Growth::block},
    {Property::Precision, &Growth::precision},
    {Property::DamageIncrease, &Growth::damage_increase},
    {Property::DamageReduce, &Growth::damage_reduce},
};

// Whole division: levels 1 to 14 give wall level 1, level 15 gives 2 and level 80 gives 6.
int wallLevelAt(int level) { return 1 + level / kLevelsPerWallLevel; }

Properties gearOf(Player& player, const proto::Card& card) {
  Properties gear;
  for (const int worn : {card.weapon(), card.armor(), card.adornment()}) {
    const proto::Equipment* piece = player.inventory().findEquipment(worn);
    // A slot whose id matches no piece adds nothing.
    if (!piece) continue;
    for (const auto& attribute : piece->skill()) {
      // Replaced attributes stay listed on the piece but must not count.
      if (attribute.state() != attribute.Replaced) gear.add(Property{attribute.type()}, attribute.data());
    }
  }
  return gear;
}

Properties talentsOf(const Player& player) {
  Properties talents;
  for (const int learned : player.state().talent().talent_list()) {
    const auto& skill = AllConfig::cardskill().at(AllConfig::talent().at(learned).skill());
    // Other skill types are passed over, as their fields are not read as a property and an amount.
    if (skill.skill_type() == kPropertyTalent)
      talents.add(Property{skill.talent_info(1)}, AllConfig::skillbuff().at(skill.buffs(0)).para(0));
  }
  return talents;
}

}  // namespace

// Leaves cell, leader, skill level and extra rage at their defaults for the caller to set.
Warrior warriorOf(int unit, int level, const Properties& gear, const Properties& talents) {
  using enum Property;
  const auto& row = AllConfig::unit().at(unit);
  const auto& curve = AllConfig::attrtype().at(row.attr_type() * kLevelsPerCurve + level);
  const auto& growth = AllConfig::unitgrown().at(unit);
  const auto& weights = AllConfig::unitinitdata().at(row.config());
  const auto stat = [&](double bare, Property points, Property rate) {
    // Gear points join the bare value before both rates multiply it. A bare 100 with 20 points, a
    // gear rate of 1000 and a talent rate of 500 gives 120 * 1.1 * 1.05 = 138.6.
    return (bare + gear.points(points)) * (1 + gear.rate(rate)) * (1 + talents.rate(rate));
  };
  const double strength = stat(growth.str_grown() / kFullRate * curve.str_fix(), Strength, StrengthRate);
  const double intelligence =
      stat(growth.int_grown() / kFullRate * curve.int_fix(), Intelligence, IntelligenceRate);
  const double dominance = stat(growth.dom_grown() / kFullRate * curve.dom_fix(), Dominance, DominanceRate);
  // Strength and intelligence come here with gear and talents already in them, so these raise
  // attack twice over: through the weights and through the attack rate below.
  const double force = (strength * weights.str_atk() + intelligence * weights.int_atk()) / kFullRate;

  Warrior warrior;
  warrior.unit = unit;
  warrior.troop = Troop{row.unit_type()};
  warrior.skill = row.skill();
  // Rounding waits until here, so that the fractions of dominance still count.
  warrior.hp = std::llround(stat(dominance * weights.dom_hp() / kFullRate + curve.hp_fix(), Hp, HpRate));
  warrior.attack = std::llround(stat(force + curve.atk_fix(), Attack, AttackRate));
  for (const auto& [rate, inborn] : kInbornRates)
    warrior.rates.add(rate, (growth.*inborn)() + gear.points(rate) + talents.points(rate));
  // Stands apart from the loop because no inborn value is added to it.
  warrior.rates.add(CriticalDamage, gear.points(CriticalDamage) + talents.points(CriticalDamage));
  return warrior;
}

Army armyOf(Player& player, const proto::BattleFormation& formation) {
  Army army{{}, wallLevelAt(player.level()), AllConfig::charlevel().at(player.level()).gate_hp()};
  // Talents belong to the lord and are summed once; gear is summed for each card.
  const Properties talents = talentsOf(player);
  for (const auto& place : formation.cards()) {
    const proto::Card* held = player.inventory().findCard(place.card());
    if (!held)
      throw std::runtime_error(
          fmt::format("player {} has no card {} to fight with", player.id(), place.card()));
    const proto::Card& card = *held;
    // The reference holds until the next emplace_back, which may move the warriors.
    Warrior& warrior =
        army.warriors.emplace_back(warriorOf(card.config_id(), levelOf(card), gearOf(player, card), talents));
    warrior.cell = place.pos();
    warrior.isLeader = place.leader() > 0;
    warrior.skillLevel = skillLevelOf(card);
  }
  return army;
}

Army garrisonOf(const cfg::StageConfig& stage) {
  Army army{{}, wallLevelAt(stage.required_char_level()), stage.gate_hp()};
  for (const auto& entry : AllConfig::monstergroup().at(stage.monster_group()).monster_group()) {
    const auto& monster = AllConfig::monster().at(entry.array(1));
    Warrior& warrior = army.warriors.emplace_back(warriorOf(monster.unit(), monster.level()));
    // Warriors are kept as an attacker would stand, so the table's cell is turned round: 22
    // becomes 31 - 22 = 9.
    warrior.cell = cells::mirror(entry.array(0));
    // The new warrior is already counted, so this holds for the first entry alone.
    warrior.isLeader = army.warriors.size() == 1;
    warrior.troop = Troop{monster.unit_type()};
    warrior.skill = monster.skill();
    // Hit points and attack come from the monster's row; of the computed values, the rates remain.
    warrior.hp = monster.hp_fix();
    warrior.attack = monster.atk_fix();
  }
  return army;
}

std::map<int, int> terrainOf(int stage) {
  const auto* row = AllConfig::stage().find(stage);
  const auto* ground = row ? AllConfig::territory().find(row->territory()) : nullptr;
  if (!ground) return {};
  std::map<int, int> terrain;
  // Should a cell be listed twice, the later entry wins.
  for (const auto& entry : ground->territory()) terrain[entry.array(0)] = entry.array(1);
  return terrain;
}

}  // namespace standin
