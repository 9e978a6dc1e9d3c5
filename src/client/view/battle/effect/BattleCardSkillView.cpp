/*
 * Plays attack and skill animations under this view and returns their length, so that callers can
 * time what follows. Skills go from the skill's config to an effect row, then to a resource whose
 * placement may be replaced from the summary table. Both kinds end in playHeld, which gives each
 * animation its own holder node and removes it when the time is up.
 */
#include "client/view/battle/effect/BattleCardSkillView.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/BattleConfig.h"
#include "client/view/battle/effect/BattleCardOffsetSumary.h"
#include "config/skill.pb.h"
#include "engine/action/Actions.h"

namespace client {
using namespace engine;
namespace {

// The holder turns about the view's origin, so that the animation's offset turns with it.
double playHeld(Node& view, const Res& animation, bool isTurned, Vec2 offset = {}) {
  if (!animation) return 0;
  // One holder for each animation, so that several can overlap and be turned and removed
  // separately.
  Node* holder = view.add();
  // This flips the picture itself, apart from the half turn of the holder below.
  if (animation.flipY && animation.getAnimation()) animation.getAnimation()->setFlipY(true);
  animation.showIn(*holder, offset);
  if (isTurned) holder->setRotation(-180);
  holder->run(sequence(delay(animation.duration), removeSelf()));
  return animation.duration;
}

double playSkill(Node& view, int effectId, int resourceId, const SkillPlacement& summary, bool isTurned) {
  Res animation = _res(resourceId);
  if (animation.duration < 0)
    throw std::runtime_error(fmt::format("Invalid duration:{},effect id:{}", animation.duration, effectId));
  // The summary replaces the offset and flip that came with the resource, even for an effect
  // without a row, which then stands at the origin unflipped.
  if (BattleConfig::IsUseSumaryFile) {
    animation.offset = summary.offset;
    animation.flipY = summary.flipY;
  }
  return playHeld(view, animation, isTurned);
}

}  // namespace

double BattleCardSkillView::playAttackAnim(int resourceId, int actionSign, bool flip, Vec2 offset) {
  if (resourceId == 0) return 0;
  base::log::debug("playNormalAttackAnim,animId:{}", resourceId);
  // Both are needed for a turn: an animation marked flip stays as it is for a sign of 1.
  return playHeld(*this, _res(resourceId), flip && actionSign < 0, offset);
}

double BattleCardSkillView::playSrcSkillAnim(const cfg::CardSkillConfig& skill, int actionSign) {
  const auto* effect = AllConfig::skilleffect().find(skill.skill_effect_id());
  // An unknown effect, or one with nothing for the caster, is no error: it takes no time.
  if (!effect || effect->self_effect() == 0) return 0;
  base::log::debug("playSrcSkillAnim,skillInfo.skill_effect_id:{},skillEffect.self_effect:{}", effect->id(),
                   effect->self_effect());
  return playSkill(*this, effect->id(), effect->self_effect(), BattleCardOffsetSumary(effect->id()).src,
                   effect->is_src_flip_y() == 1 && actionSign < 0);
}

double BattleCardSkillView::playDstSkillAnim(const cfg::CardSkillConfig& skill, int actionSign) {
  const auto* effect = AllConfig::skilleffect().find(skill.skill_effect_id());
  if (!effect || effect->target_effect() == 0) return 0;
  base::log::debug("playDstSkillAnim,skillInfo.skill_effect_id:{},skillEffect.target_effect:{}", effect->id(),
                   effect->target_effect());
  // The target has its own flip setting in the config, read apart from the caster's.
  return playSkill(*this, effect->id(), effect->target_effect(), BattleCardOffsetSumary(effect->id()).dst,
                   effect->is_dst_flip_y() == 1 && actionSign < 0);
}

}  // namespace client
