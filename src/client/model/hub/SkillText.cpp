/*
 * Fills the %d markers of a skill description with numbers for a card, a unit or a table row. For
 * cards and units, skillOf finds the row, valuesAt works out its three formulas from the level's
 * fix value, attack and hit points, and fill puts the results in. Talents skip the calculation:
 * their d1 to d3 texts go in as they stand.
 */
#include "client/model/hub/SkillText.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/hub/Formula.h"
#include "client/model/item/Card.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"

namespace client {

namespace {

// What goes in place of %d1, %d2 and %d3.
using Values = std::array<std::string, 3>;

constexpr std::array kNextValueColours{190956, 191956, 190956};
constexpr int kPropertyTalent = 4;
constexpr int kOtherTalent = 5;

const cfg::CardSkillConfig& skillOf(int unitId) {
  return AllConfig::cardskill().at(AllConfig::unit().at(unitId).skill());
}

Values formulasOf(const cfg::CardSkillConfig& skill) { return {skill.d1(), skill.d2(), skill.d3()}; }

std::string evaluate(const std::string& formula, const FormulaVariables& variables) {
  const auto result = formula.empty() ? 0.0 : evaluateFormula(formula, variables);
  // A formula that cannot be worked out is logged and shown as 0, the same as an empty one.
  if (!result) base::log::error("Cannot work out the skill formula {}", formula);
  // Adding 0 turns a negative zero into a plain one.
  return fmt::format("{:.0f}", std::floor(result.value_or(0) / kFullRate) + 0.0);
}

Values valuesAt(int unitId, int skillLevel, double attack, double hp) {
  // Fractions are cut off first: an attack of 120.9 enters the formulas as 120.
  const FormulaVariables variables{static_cast<double>(skillLevelRow(unitId, skillLevel).fix_value()),
                                   std::trunc(attack), std::trunc(hp)};
  Values values = formulasOf(skillOf(unitId));
  for (auto& value : values) value = evaluate(value, variables);
  return values;
}

Values withNext(Values values, const Values& next) {
  for (size_t index = 0; index < values.size(); ++index) {
    values[index] += fmt::format("<color><value>{}</>({})</>", kNextValueColours[index], next[index]);
  }
  return values;
}

std::string fill(std::string text, const Values& values) {
  for (size_t index = 0; index < values.size(); ++index) {
    const auto marker = fmt::format("%d{}", index + 1);
    // The search goes on behind the inserted text, so a value that contains its own marker cannot
    // be replaced without end.
    for (size_t at = 0; (at = text.find(marker, at)) != std::string::npos; at += values[index].size()) {
      text.replace(at, marker.size(), values[index]);
    }
  }
  return text;
}

}  // namespace

// A skill's numbers follow from the attack and hit points that the card's screens show.
double shownAttack(const Card& card) {
  return static_cast<double>(card.getPropertyByType(k_property_atk_fix).value);
}
double shownHp(const Card& card) {
  return static_cast<double>(card.getPropertyByType(k_property_hp_fix).value);
}

const cfg::CardSkillFixConfig& skillLevelRow(int unitId, int skillLevel) {
  // The key joins value rank and level: rank 2 at level 5 reads row 3005.
  return AllConfig::cardskillfix().at((skillOf(unitId).card_value_rank() + 1) * 1000 + skillLevel);
}

std::string formatSkillDesc(const Card& card, bool showNext, std::optional<int> steps) {
  const auto& description = skillOf(card.getConfigId()).skill_description();
  // Level is the only thing that varies between the present and the next numbers; attack and hit
  // points stay the card's current ones.
  const auto values = [&card](int level) {
    return valuesAt(card.getConfigId(), level, shownAttack(card), shownHp(card));
  };
  const int level = card.getSkill()->getLevel();
  if (!showNext) return fill(description, values(level));

  const int levelsLeft = card.getSkill()->getMaxLevel() - level;
  // A step count below 1 counts as 1, and the maximum level is not passed: at level 3 of 5, a
  // count of 0 gives level 4 and 10 gives level 5. At the maximum, the next numbers equal the
  // present ones.
  const Values next = values(level + std::min(std::max(steps.value_or(1), 1), levelsLeft));
  return fill(description, steps ? withNext(values(level), next) : next);
}

std::string formatSkillDesc(const cfg::CardSkillConfig& skill, const cfg::CardSkillConfig* next) {
  if (skill.skill_type() == kPropertyTalent || skill.skill_type() == kOtherTalent) {
    return fill(skill.skill_description(),
                next ? withNext(formulasOf(skill), formulasOf(*next)) : formulasOf(skill));
  }
  // Any other row stands for the unit that has its id.
  if (!AllConfig::unit().find(skill.id())) return skill.skill_description();
  return next ? skillOf(skill.id()).skill_description() : formatSkillDesc(Card(skill.id()));
}

std::string formatSkillDescExt(int unitId, int skillLevel, double attack, double hp) {
  return fill(skillOf(unitId).skill_description(), valuesAt(unitId, skillLevel, attack, hp));
}

}  // namespace client
