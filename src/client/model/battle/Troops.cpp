/*
 * Answers how a troop looks and sounds from one constant table with a row for each troop type, and
 * how a skill hit sounds from a second table. The troop lookups go through one accessor that turns
 * the type into a checked row number, so a number outside the table throws. A hit type outside its
 * table gives null instead.
 */
#include "client/model/battle/Troops.h"

#include <array>
#include <cstddef>

#include "client/config/SoundFiles.h"

namespace client {
namespace {

struct Troop {
  int icon;
  const char* attackSound;
  const char* moveSound;
  TroopAnimation normal;
  TroopAnimation forcedMelee;
};

// Leaves the attacker's part at animation 0, so just the targets play something: `hit(7010005,
// 1000)` plays 7010005 on them and lets the next step begin after 1000 ms.
constexpr TroopAnimation hit(int animId, int delay = 0) { return {{}, {animId, delay}}; }

constexpr TroopAnimation kSlash = hit(7010001);
constexpr TroopAnimation kArrows{{7010002, 433, true}, {7010003, 0, true}};
constexpr TroopAnimation kFists{{0, 0, true}, {7010004}};

// In the order of PbTroopType.
constexpr std::array<Troop, 10> kTroops{{
    {3030001, SFX_MELEE_ATTACK, SFX_SWORDMAN_MOVE, kSlash, kSlash},
    {3030003, SFX_MELEE_ATTACK, SFX_HORSEMAN_MOVE, kSlash, kSlash},
    {3030002, SFX_RANGED_ATTACK, SFX_SWORDMAN_MOVE, kArrows, kSlash},
    {3030004, SFX_MARTIAL_ARTIST_ATTACK, SFX_SWORDMAN_MOVE, kFists, hit(7010004)},
    {3030005, SFX_RANGED_ATTACK, SFX_HORSEMAN_MOVE, kArrows, kSlash},
    {3030006, SFX_MAGE_ATTACK, SFX_SWORDMAN_MOVE, hit(7010008), hit(7010008)},
    {3030008, SFX_WIZARD_ATTACK, SFX_SWORDMAN_MOVE, hit(7010005, 1000), hit(7010005)},
    {3030007, SFX_CLERIC_ATTACK, SFX_SWORDMAN_MOVE, hit(7010006), hit(7010006)},
    {3030009, SFX_DANCER_ATTACK, SFX_SWORDMAN_MOVE, hit(7010007), hit(7010007)},
    {3030010, SFX_CATAPULT_ATTACK, SFX_SWORDMAN_MOVE, hit(7010009, 1100), kSlash},
}};

// In the order of BattleSkillHitType.
constexpr std::array<const char*, 9> kHitSounds{
    nullptr,          SFX_SKILL_HIT,       SFX_SKILL_FIRE,  SFX_SKILL_WATER, SFX_SKILL_LIGHTING,
    SFX_SKILL_POISON, SFX_SKILL_HPRESTORE, SFX_SKILL_CHAIN, SFX_SKILL_SHIELD};

// Types count from 1 and rows from 0, so type 10 reads row 9. Type 0 wraps round to the largest
// `size_t`, which `at` rejects with an exception.
const Troop& troopOf(PbTroopType troop) { return kTroops.at(static_cast<size_t>(troop) - 1); }

}  // namespace

int PbTroopSpt(PbTroopType troop) { return troopOf(troop).icon; }

const char* PbTroopAttackSfx(PbTroopType troop, PbAttackType attack) {
  // A forced melee attack borrows the sound of the infantry row, whatever the troop's own sound
  // is.
  return troopOf(attack == PbAttackType::AttackForceMelee ? PbTroopType::Infantry : troop).attackSound;
}

const char* PbTroopMoveSfx(PbTroopType troop) { return troopOf(troop).moveSound; }

const TroopAnimation& PbTroopAnim(PbTroopType troop, PbAttackType attack) {
  // Unlike the sound, the forced melee animation comes from the troop's own row. The reference
  // points into the constant table, so it can be held across waits.
  return attack == PbAttackType::AttackForceMelee ? troopOf(troop).forcedMelee : troopOf(troop).normal;
}

const char* BattleSkillHitSfx(BattleSkillHitType hit) {
  // A negative value becomes a huge index here, so the one comparison below rejects both ends.
  const auto index = static_cast<size_t>(hit);
  return index < kHitSounds.size() ? kHitSounds[index] : nullptr;
}

}  // namespace client
