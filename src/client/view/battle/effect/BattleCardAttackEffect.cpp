/*
 * Plays both ends of a normal attack: a body motion and an animation on the attacker, then an
 * accent and an animation on the target. The troop's type and the forced-melee flag choose the
 * pictures. The motions are started and not waited for, so callers learn just the length of the
 * main animation.
 */
#include "client/view/battle/effect/BattleCardAttackEffect.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/model/battle/Troops.h"
#include "client/view/battle/effect/BattleCardSkillView.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/effect/TroopTraits.h"
#include "client/view/battle/token/BattleCardView.h"
#include "config/card.pb.h"
#include "engine/action/Actions.h"

namespace client::BattleCardAttackEffect {
using namespace engine;
namespace {

constexpr int kMeleeType = 1;

// In a battle the two factors cancel out.
double motionTime(double base) { return paced(base * CONFIG_BATTLE_SPEED_RATIO_LV1); }

// The shares 0.4, 0.3 and 0.3 fill the whole time. The turn goes to 30 degrees, back by 40 to -10,
// and then to 0. The last part uses absolute targets, so the token ends upright on its cell
// wherever the curves left it.
Action lunge(BattleCardView& token) {
  const double d = motionTime(0.3);
  return sequence(
      easeIn(spawn(bezierBy(0.4 * d, {0, 6}, {10, 10}, {10, 15}), rotateBy(0.4 * d, 30)), 0.2),
      easeOut(spawn(bezierBy(0.3 * d, {0, -12}, {-20, -20}, {-20, -30}), rotateBy(0.3 * d, -40)), 0.2),
      spawn(skewTo(0.3 * d, {}), moveTo(0.3 * d, token.getCellPoint()), rotateTo(0.3 * d, 0)),
      token.snapToCell());
}

// Two opposite moves of 30 points cancel out, so the token ends where it began; the action sign
// turns the kick round.
Action recoil(const BattleCardView& token) {
  const double d = motionTime(0.4);
  const float distance = 30.f * token.getActionSign();
  return sequence(moveBy(0.4 * d, {0, -distance}), easeBounceOut(moveBy(0.6 * d, {0, distance})));
}

const TroopAnimation& animationOf(const BattleCard& card, bool isForceMelee) {
  return PbTroopAnim(card.getType(),
                     isForceMelee ? PbAttackType::AttackForceMelee : PbAttackType::AttackNormal);
}

}  // namespace

double execSrcAnim(BattleCardView& attacker, bool isForceMelee) {
  const auto troop = static_cast<int>(attacker.getData()->getType());
  // Looked up before anything starts, so an unknown type throws with no motion begun.
  const auto* row = AllConfig::unittype().find(troop);
  if (!row) throw std::runtime_error(fmt::format("Invalid unitTypeConfig,type:{}", troop));
  attacker.run(isForceMelee || row->atk_type() == kMeleeType ? lunge(attacker) : recoil(attacker));
  const TroopAnimation::Part& part = animationOf(*attacker.getData(), isForceMelee).src;
  return attacker.playAttackAnim(part.animId, part.flip);
}

double execDstAnim(const BattleCard& attacker, BattleCardSkillView& target, int targetSign,
                   bool isForceMelee) {
  const TroopAnimation::Part& part = animationOf(attacker, isForceMelee).dst;
  // The accent plays along with the main animation, and its length is dropped.
  target.playAttackAnim(troop_traits::accentOf(attacker.getType(), isForceMelee), targetSign, true);
  return target.playAttackAnim(part.animId, targetSign, part.flip);
}

}  // namespace client::BattleCardAttackEffect
