#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Service.h"
#include "schema/AllConfig.h"

namespace client {

struct TalentTree;

// The skill of a talent level.
struct TalentSkill {
  const cfg::CardSkillConfig* row = nullptr;  // Null when the stand-by skill took its place.
  std::optional<int64_t> para;                // The effect of a talent that is not a card property.
};

// One level of a talent, linked to its neighbours.
struct TalentLevel {
  const cfg::TalentConfig* row = nullptr;
  const TalentLevel* pre = nullptr;
  const TalentLevel* next = nullptr;
  const TalentTree* root = nullptr;
  int64_t sum_talent_point_for_pre = 0;  // The points spent to reach this level.
  TalentSkill skill_item;
};

// All levels of one talent.
struct TalentTree {
  int ID = 0;
  int start_id = 0;  // Where the talent stands until it is first raised.
  int max_level = 0;
  std::map<int, TalentLevel*> levels;
};

// The talent tables, built into chains of levels once.
class TalentData : public base::Service<TalentData> {
public:
  TalentData();

  // By root id, and by talent id.
  const std::map<int, TalentTree>& talentTree() const { return _trees; }
  const std::map<int, TalentLevel>& talentRootMap() const { return _levels; }
  const TalentLevel* findLevel(int talentId) const;
  // A named constant of the talent system; throws when there is none.
  int64_t talentSystemConfig(const std::string& name) const;

private:
  void addLevel(const cfg::TalentConfig& row);
  bool link(TalentTree& tree);

  std::map<int, TalentTree> _trees;
  std::map<int, TalentLevel> _levels;
  std::map<std::string, int64_t> _constants;
};

}  // namespace client
