/*
 * Derives a card's level and its skill's level from the experience totals whenever they are asked
 * for, so neither is stored.
 */
#include "standin/player/CardLevels.h"

#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "protocol/inventory.pb.h"
#include "schema/AllConfig.h"

namespace standin {
namespace {

using schema::AllConfig;

int topLevelOf(const proto::Card& card) {
  // The table's row count is a second limit, which keeps levelOf from asking for a row beyond the
  // last.
  return std::min(AllConfig::unit().at(card.config_id()).max_level(), AllConfig::cardlevelupexp().count());
}

}  // namespace

int levelOf(const proto::Card& card) {
  int level = 1;
  // With totals of 100 for level 2 and 250 for level 3, a card at 180 stops at 2.
  for (const int top = topLevelOf(card); level < top && card.experience() >= experienceAt(level + 1);)
    ++level;
  return level;
}

int64_t experienceAt(int cardLevel) { return AllConfig::cardlevelupexp().at(cardLevel).total_exp(); }

void addExperience(proto::Card& card, int64_t amount) {
  card.set_experience(std::min(card.experience() + amount, experienceAt(topLevelOf(card))));
}

int skillLevelOf(const proto::Card& card) {
  const int top = std::min(AllConfig::unit().at(card.config_id()).skill_level_max(), levelOf(card));
  int level = 1;
  while (level < top && card.skill_experience() >= AllConfig::skillexp().at(level + 1).total_exp()) ++level;
  return level;
}

}  // namespace standin
