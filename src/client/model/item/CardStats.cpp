// A card's stats and rates, worked out afresh from the tables and from what it wears.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/config/AllConfig.h"
#include "client/model/item/Card.h"
#include "config/card.pb.h"

namespace client {

namespace {

// The key packs curve and level into one number: attr_type 3 at level 25 is row 3025. Levels must
// stay below 1000, or they would run into the next curve's rows.
const cfg::AttrTypeConfig& curveOf(const Card& card, int level) {
  return AllConfig::attrtype().at(AllConfig::unit().at(card.getConfigId()).attr_type() * 1000 + level);
}

const cfg::UnitGrownConfig& growthOf(const Card& card) {
  return AllConfig::unitgrown().at(card.getConfigId());
}

// Takes two steps: the unit row names a weights row through config(), so several units can share
// one set of weights.
const cfg::UnitInitDataConfig& weightsOf(const Card& card) {
  return AllConfig::unitinitdata().at(AllConfig::unit().at(card.getConfigId()).config());
}

double scaled(double value, int rate) { return value * rate / kFullRate; }

// Rounds halves up: 104.5 becomes 105.
Card::Property points(double stat) { return {static_cast<int64_t>(std::floor(stat + 0.5)), false}; }

}  // namespace

double Card::getStrengthByLevel(int level) const {
  return withEquipment(k_property_str_fix,
                       scaled(curveOf(*this, level).str_fix(), growthOf(*this).str_grown()));
}

double Card::getIntelligenceByLevel(int level) const {
  return withEquipment(k_property_int_fix,
                       scaled(curveOf(*this, level).int_fix(), growthOf(*this).int_grown()));
}

double Card::getDominanceByLevel(int level) const {
  return withEquipment(k_property_dom_fix,
                       scaled(curveOf(*this, level).dom_fix(), growthOf(*this).dom_grown()));
}

// The dominance used here already includes equipment, so a dominance bonus raises hit points too.
// With dominance 100, dom_hp 20000 and hp_fix 300 the base is 200 + 300 = 500; a piece with +50
// and 10% makes it 605.
double Card::getHpByLevel(int level) const {
  const double fromDominance = scaled(getDominanceByLevel(level), weightsOf(*this).dom_hp());
  return withEquipment(k_property_hp_fix, fromDominance + curveOf(*this, level).hp_fix());
}

// Strength and intelligence likewise come in with their equipment bonuses, before the attack
// bonuses are applied to the sum.
double Card::getAttackByLevel(int level) const {
  const auto& weights = weightsOf(*this);
  const double fromStats = scaled(getStrengthByLevel(level), weights.str_atk()) +
                           scaled(getIntelligenceByLevel(level), weights.int_atk());
  return withEquipment(k_property_atk_fix, fromStats + curveOf(*this, level).atk_fix());
}

Card::Property Card::getPropertyByTypeAndLevel(int type, int level) const {
  switch (type) {
    case k_property_str_fix: return points(getStrengthByLevel(level));
    case k_property_int_fix: return points(getIntelligenceByLevel(level));
    case k_property_dom_fix: return points(getDominanceByLevel(level));
    case k_property_hp_fix: return points(getHpByLevel(level));
    case k_property_atk_fix: return points(getAttackByLevel(level));
    default:
      // This test also guards the unchecked index below. The level plays no part in a rate.
      if (std::ranges::count(kShownProperties, type) == 0)
        throw std::invalid_argument("not Support this type");
      return {_properties[type] + getEquipPropertyByType(type), true};
  }
}

int64_t Card::getEquipPropertyByType(int type) const {
  int64_t sum = 0;
  for (const auto& piece : _worn) {
    if (piece) sum += piece->getPropertyByType(type);
  }
  return sum;
}

StatBonus Card::getEquipStatBonus(PropertyType stat) const {
  StatBonus sum;
  for (const auto& piece : _worn) {
    if (!piece) continue;
    const auto [fixed, percent] = piece->getStatBonus(stat);
    // Percentages add up across pieces and do not compound: two of 10% give 20%, not 21%.
    sum.fixed += fixed;
    sum.percent += percent;
  }
  return sum;
}

double Card::withEquipment(PropertyType stat, double value) const {
  const auto [fixed, percent] = getEquipStatBonus(stat);
  // Fixed points go in first, so the percentage raises them as well: 100 with +20 and 10% gives
  // 132.
  return (value + fixed) * (1 + percent);
}

}  // namespace client
