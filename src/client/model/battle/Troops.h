#pragma once

#include "client/model/battle/BattleEnums.h"

// How each type of troop looks and sounds in battle. All throw for a number that is no troop type.
namespace client {

struct TroopAnimation {
  struct Part {
    int animId = 0;     // A resource; 0 for none.
    int delay = 0;      // Milliseconds until the attack's next step may begin; 0 for the default.
    bool flip = false;  // Mirrored for the upper side.
  };
  Part src;  // Played on the attacker.
  Part dst;  // Played on each target.
};

// The resource id of the troop's icon.
int PbTroopSpt(PbTroopType troop);
const char* PbTroopAttackSfx(PbTroopType troop, PbAttackType attack = PbAttackType::AttackNormal);
const char* PbTroopMoveSfx(PbTroopType troop);
const TroopAnimation& PbTroopAnim(PbTroopType troop, PbAttackType attack);

// Null when such a hit is silent.
const char* BattleSkillHitSfx(BattleSkillHitType hit);

}  // namespace client
