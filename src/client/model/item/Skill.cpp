/*
 * Fills a skill from the unit, cardskill and skillexp tables. update() sets the level cap, then
 * the experience, from which the level follows, and last the texts and numbers of the skill's own
 * row.
 */
#include "client/model/item/Skill.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/model/item/Card.h"
#include "client/model/item/LevelCurve.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"

namespace client {

Skill::Skill(const Card* card) : _card(card) {}

// The plain copy brings along the other skill's card, so the pointer is replaced afterwards.
Skill::Skill(const Skill& other, const Card* card) : Skill(other) { _card = card; }

void Skill::update(int cardConfigId, int64_t experience) {
  const auto& unit = AllConfig::unit().at(cardConfigId);
  // With a table maximum of 10 and a card at level 7 the cap is 7. It must be set before
  // setExperience, which cuts the level off at it.
  _maxLevel = _card ? std::min(unit.skill_level_max(), _card->getLevel()) : unit.skill_level_max();
  setExperience(experience);
  initBySkillId(unit.skill());
}

void Skill::initBySkillId(int skillId) {
  const auto& row = AllConfig::cardskill().at(skillId);
  setConfigId(skillId);
  if (row.has_skill_name()) setName(row.skill_name());
  if (row.has_skill_description()) _description = row.skill_description();
  _rangeResId = row.skill_range();
  _ratio = row.skill_ratio();
}

void Skill::setExperience(int64_t experience) {
  _experience = experience;
  _level = getLevelByExp(experience);
}

int Skill::getLevelByExp(int64_t experience) const {
  return level_curve::levelReached(AllConfig::skillexp(), &cfg::SkillExpConfig::skill_level, experience,
                                   _maxLevel);
}

double Skill::getExpPercentByLeve(int level, int64_t experience) const {
  if (level >= _maxLevel) return level_curve::kFullPercent;
  const auto& next = AllConfig::skillexp().at(level + 1);
  // For a step of 200 that ends at 500, an experience of 350 lacks 150 and gives 25.
  const double percent = level_curve::percentOfStep(next.skill_exp(), next.total_exp(), experience);
  base::log::debug("Skill level {}, experience {}: {}%", level, experience, percent);
  return percent;
}

}  // namespace client
