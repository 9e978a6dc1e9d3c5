#pragma once

namespace client {

class BattleCard;
class BattleCardSkillView;
class BattleCardView;

// How a troop's normal attack looks. Both give the length of the animation that they start.
namespace BattleCardAttackEffect {

// The attacker lunges in close combat and recoils from a shot; that motion's time does not count.
double execSrcAnim(BattleCardView& attacker, bool isForceMelee);
// On a token or a wall, given by its skill view and its action sign.
double execDstAnim(const BattleCard& attacker, BattleCardSkillView& target, int targetSign,
                   bool isForceMelee);

}  // namespace BattleCardAttackEffect
}  // namespace client
