#pragma once

#include "engine/scene/Node.h"
#include "schema/AllConfig.h"

namespace client {

// Plays the animations of blows and skills. Each gives its length, or 0 when there is none. Those that have a
// direction are turned round where the action sign is -1, on the red side.
class BattleCardSkillView : public engine::Node {
public:
  double playAttackAnim(int resourceId, int actionSign, bool flip, engine::Vec2 offset = {});
  // On the caster, and on a target.
  double playSrcSkillAnim(const cfg::CardSkillConfig& skill, int actionSign);
  double playDstSkillAnim(const cfg::CardSkillConfig& skill, int actionSign);
};

}  // namespace client
