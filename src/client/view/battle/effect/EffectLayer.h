#pragma once

#include "client/view/battle/effect/BattleCardDamageView.h"
#include "client/view/battle/effect/BattleCardSkillView.h"

namespace client {

// What passes over a token or a wall: the animations of blows and skills, and the numbers above them.
class EffectLayer : public engine::Node {
public:
  BattleCardSkillView& skills() const { return *_skillView; }
  BattleCardDamageView& damage() const { return *_damageView; }

private:
  BattleCardSkillView* _skillView = add<BattleCardSkillView>();
  BattleCardDamageView* _damageView = add<BattleCardDamageView>();
};

}  // namespace client
