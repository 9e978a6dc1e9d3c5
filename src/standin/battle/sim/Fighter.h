#pragma once

#include "config/skill.pb.h"
#include "schema/AllConfig.h"
#include "standin/battle/Army.h"
#include "standin/battle/Cells.h"

namespace standin::sim {

// The riders that last have the numbers of their `statuseffect` rows.
using Status = cfg::CardSkillConfig;

inline constexpr int kFullRage = 100;

// A warrior in the course of a fight.
struct Fighter : Warrior {
  struct Affliction {
    int turnsLeft = 0;
    int64_t damage = 0;  // Each turn.
    Fighter* source = nullptr;
  };

  int index = 0;
  Side home = kBlue;
  Side side = kBlue;  // Differs from `home` while charmed.
  int64_t maxHp = 0;
  int rage = 0;
  bool isStanding = true;
  std::map<Status::Rider, Affliction> statuses;
  int64_t damageDealt = 0;
  int64_t damageBorne = 0;

  bool has(Status::Rider status) const { return statuses.contains(status); }

  // `source` is null for a wall's arrows.
  void hurt(int64_t damage, Fighter* source) {
    const int64_t lost = std::min(damage, hp);
    hp -= lost;
    damageBorne += lost;
    if (source) source->damageDealt += lost;
  }
};

using Fighters = std::vector<Fighter*>;

}  // namespace standin::sim
