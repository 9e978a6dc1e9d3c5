/*
 * Builds the talent trees from the config tables once, in the constructor, and answers lookups
 * from them afterwards. Every level is added before any tree is linked, because a link may lead to
 * a row that comes later in the table. Levels, trees and links refer to each other by pointer, so
 * the maps' entries must stay where they are.
 */
#include "client/model/talent/TalentData.h"

#include <stdexcept>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"

namespace client {
namespace {

constexpr int kStandBySkill = 530101;

// Talents of the other types add card properties, which their skills' buffs give.
bool hasOwnEffect(const cfg::TalentConfig& row) { return row.type() == 3 || row.type() == 4; }

std::optional<int64_t> effectOf(int skillId) {
  const auto* row = AllConfig::talentskill().find(skillId);
  return row ? std::optional(row->para()) : std::nullopt;
}

// A talent whose skill is missing gets a null skill and the stand-by skill's effect, so users of
// the result must allow for the null.
TalentSkill skillOf(const cfg::TalentConfig& row) {
  const auto* skill = AllConfig::cardskill().find(row.skill());
  if (skill) return {skill, hasOwnEffect(row) ? effectOf(row.skill()) : std::nullopt};
  base::log::warning("talent {} is not found , type is {}", row.skill(), row.type());
  return {nullptr, effectOf(kStandBySkill)};
}

}  // namespace

TalentData::TalentData() {
  for (const auto& row : AllConfig::talent_init()) _constants[row.name()] = row.data();
  for (const auto& row : AllConfig::talent_initial_id()) {
    _trees[row.id()].ID = row.id();
    _trees[row.id()].start_id = row.start_id();
  }
  for (const auto& row : AllConfig::talent()) addLevel(row);
  for (auto& [root, tree] : _trees) {
    if (link(tree)) continue;
    base::log::error("talent_root id of next talent is not same");
    break;
  }
}

void TalentData::addLevel(const cfg::TalentConfig& row) {
  TalentLevel& level = _levels[row.id()];
  // Points into the config table, which must outlive this object.
  level.row = &row;
  level.skill_item = skillOf(row);

  TalentTree& tree = _trees[row.talent_root()];
  tree.ID = row.talent_root();
  tree.max_level = row.max_level();
  tree.levels[row.level()] = &level;
}

bool TalentData::link(TalentTree& tree) {
  // Walks the levels from 1 upwards and stops at the first missing number, so levels beyond a gap
  // stay unlinked.
  for (int number = 1; tree.levels.contains(number); ++number) {
    TalentLevel& level = *tree.levels[number];
    level.root = &tree;
    if (level.row->next_id() == 0) continue;

    const auto found = _levels.find(level.row->next_id());
    // A next level must exist and belong to the same tree.
    if (found == _levels.end() || found->second.row->talent_root() != tree.ID) return false;
    TalentLevel& next = found->second;
    level.next = &next;
    next.pre = &level;
    // Points needed to reach the next level from the first: costs of 5 and 7 on levels 1 and 2
    // give level 3 a sum of 12. The upward walk has each sum ready before it is passed on.
    next.sum_talent_point_for_pre = level.sum_talent_point_for_pre + level.row->talent_point();
  }
  return true;
}

const TalentLevel* TalentData::findLevel(int talentId) const {
  const auto found = _levels.find(talentId);
  return found == _levels.end() ? nullptr : &found->second;
}

int64_t TalentData::talentSystemConfig(const std::string& name) const {
  const auto found = _constants.find(name);
  // Unlike findLevel(), which returns null for an unknown id, a missing constant throws.
  if (found == _constants.end()) throw std::out_of_range("talent_init has no row named " + name);
  return found->second;
}

}  // namespace client
