#pragma once

#include "engine/scene/Geometry.h"

namespace client {

struct SkillPlacement {
  engine::Vec2 offset;
  bool flipY = false;
};

struct SkillPlacements {
  SkillPlacement src;  // On the caster.
  SkillPlacement dst;  // On each target.
};

// Where the animations of a skill effect stand under BattleConfig::IsUseSumaryFile.
SkillPlacements BattleCardOffsetSumary(int skillEffectId);

}  // namespace client
