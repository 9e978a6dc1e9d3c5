/*
 * Rates a line-up by adding up, card by card, a weighted attack part, a weighted health part and
 * the flat power of the skill's level. Fractions are kept until the total is rounded.
 */
#include "client/model/hub/BattleAbility.h"

#include <cmath>

#include "client/config/AllConfig.h"
#include "client/model/hub/SkillText.h"
#include "client/model/item/Card.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"

namespace client {

namespace {

using Rates = std::array<PropertyType, 4>;
constexpr Rates kOffence{k_property_cri, k_property_hit, k_property_precision, k_property_damage_increase};
constexpr Rates kDefence{k_property_tough, k_property_evade, k_property_block, k_property_damage_reduce};
constexpr double kHpPerAttack = 5;

// A stat, weighted for the troop type and raised by the mean of four rates.
double weigh(const Card& card, double stat, int weight, const Rates& rates) {
  // The sum starts at 4, one for each rate, so that dividing by 4 gives one plus their mean: rates
  // worth 0.2, 0, 0 and 0 give 4.2 / 4 = 1.05.
  double sum = rates.size();
  for (const auto type : rates) sum += static_cast<double>(card.getPropertyByType(type).value) / kFullRate;
  return stat * weight / kFullRate * sum / rates.size();
}

double abilityOf(const Card& card) {
  const auto& troop = AllConfig::unittype().at(card.getSpecies());
  // Five points of health count as much as one of attack, before the troop type's weights.
  return weigh(card, card.getAttack(), troop.atk_revise(), kOffence) +
         weigh(card, card.getHp() / kHpPerAttack, troop.hp_revise(), kDefence) +
         skillLevelRow(card.getConfigId(), card.getSkill()->getLevel()).power_add();
}

}  // namespace

int64_t getBattleAbilityForCards(const CardList& cards) {
  double sum = 0;
  for (const auto& card : cards) sum += abilityOf(*card);
  // Rounds a half upwards, so 10.5 becomes 11.
  return static_cast<int64_t>(std::floor(sum + 0.5));
}

}  // namespace client
