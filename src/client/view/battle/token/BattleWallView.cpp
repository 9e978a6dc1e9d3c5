/*
 * Draws a side's stronghold, a wall for Red and barracks for Blue, with its bar and its effects.
 * The effect layer is a child here, so it needs no moving along. Blows only show numbers and
 * sounds; the bar changes when updateWallView reads the hit points from the wall's model, which
 * the damage and cure events do after showing their number. The same call lights the fires, once,
 * when the share drops below the limit.
 */
#include "client/view/battle/token/BattleWallView.h"

#include <span>

#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/Troops.h"
#include "client/view/battle/effect/BattleCardAttackEffect.h"
#include "client/view/battle/effect/EffectLayer.h"
#include "client/view/battle/effect/HitTotalView.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/token/HitPointBar.h"
#include "config/battle.pb.h"
#include "engine/scene/Director.h"
#include "protocol/battle_event.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBarTrack = 3025004;
constexpr int kBarTrail = 3025013;
constexpr int kBar = 3025005;
constexpr int kLowBar = 3025014;
constexpr int kFlames = 6010005;
constexpr int kVolley = 7010059;

// The tent stands in front of the barracks but behind the wall, whose depth the bar shares.
// Effects lie over these, and fires over the effects.
enum Depth { kBarracksZ = 1, kTentZ, kWallZ, kEffectsZ = 5, kFireZ = 7 };

constexpr Vec2 kWallFires[] = {{-100, 30}, {0, 80}, {130, 60}};
constexpr Vec2 kBarracksFires[] = {{-190, -110}, {-40, -120}, {20, -80}, {150, -80}};
constexpr Vec2 kTurret{198, -55};
constexpr double kLongestVolleyWait = 0.443;
constexpr double kHitInterval = 0.16;

// Levels count from 1; one outside the list takes the nearest picture.
template <class Pictures>
int pictureOfLevel(const Pictures& pictures, int level) {
  // Emptiness is tested first, because std::clamp is undefined when the upper bound, 0, is below
  // the lower one. With three pictures, level 0 takes the first and level 5 the third.
  return pictures.empty() ? 0 : pictures[std::clamp(level, 1, pictures.size()) - 1];
}

}  // namespace

BattleWallView::BattleWallView(BattleWallPtr wall, const cfg::BattleThemeConfig& theme,
                               base::Weak<TokenStage> stage)
    : _wall(std::move(wall)), _stage(stage) {
  const bool isRed = getGroup() == BattleSide::Red;
  if (!isRed && getGroup() != BattleSide::Blue) throw std::invalid_argument("a wall is either blue or red");
  isRed ? buildWall(theme) : buildBarracks(theme);
  _bar = addChild(make<HitPointBar>(kBarTrack, kBarTrail, kBar, -65.f), kWallZ);
  _bar->setPosition(0, isRed ? 20 : -14);
  _effects = addChild(make<EffectLayer>(), kEffectsZ);
  // Comes last because it needs the bar; a wall that enters the fight already low burns from the
  // start.
  BattleWallView::updateWallView();
}

void BattleWallView::buildWall(const cfg::BattleThemeConfig& theme) {
  // The tower gets the level already capped by the wall pictures: with 3 walls and 5 towers, level
  // 5 shows the third of each.
  const int level = std::min(_wall->getLevel(), theme.wall_size());
  addPicture(*this, pictureOfLevel(theme.wall(), level), {0, -30}, kWallZ)->setAnchor({0.5, 0});
  addPicture(*this, pictureOfLevel(theme.guard_towner(), level), {0, 10}, kWallZ)->setAnchor({0.5, 0});
  addPicture(*this, theme.green_tent(), {-20, 106}, kTentZ);
}

void BattleWallView::buildBarracks(const cfg::BattleThemeConfig& theme) {
  addPicture(*this, theme.barracks(), {}, kBarracksZ)->setAnchor({0.5, 1});
  addPicture(*this, theme.bue_tent(), {-40, -145}, kTentZ);
}

void BattleWallView::updateWallView() {
  _bar->show(_wall->getHp(), _wall->getMaxHp());
  const bool isLow = _bar->getShare() < BattleConfig::WallHugePercentLimit;
  _bar->setBarPicture(isLow ? kLowBar : kBar);
  // A cure above the limit brings the normal bar back, but the fires stay.
  if (isLow) playHugeDamage();
}

void BattleWallView::playHugeDamage() {
  // Tests and sets the flag in one step, so later updates below the limit add no second set of
  // fires.
  if (std::exchange(_isBurning, true)) return;
  using Points = std::span<const Vec2>;
  // The two arrays differ in length and so in type; spans give the conditional one common type.
  for (const Vec2 point : getGroup() == BattleSide::Red ? Points(kWallFires) : Points(kBarracksFires))
    _res(kFlames).showIn(*this, point, kFireZ);
}

bool BattleWallView::aimsRight(const proto::WallAttackEvent& event) const {
  return std::ranges::any_of(event.sub_attack(), [this](const proto::BattleHit& hit) {
    const BattleCardPtr target = _stage->getBattleData()->getCardByIndex(hit.target());
    // One target right of the middle is enough, and a hit whose card is not found is passed over.
    return target && _stage->getPosByIndex(target->getPos()).x > screenSize().width / 2;
  });
}

double BattleWallView::playAttackSrc(const proto::WallAttackEvent& event) {
  _playSnd(PbTroopAttackSfx(PbTroopType::Archer));
  // The volley starts on the far side from its target: x is -198 for one on the right, otherwise
  // 198.
  const Vec2 turret{aimsRight(event) ? -kTurret.x : kTurret.x, kTurret.y};
  // A longer animation plays on, but the caller waits 0.443 seconds at most.
  return std::min(_effects->skills().playAttackAnim(kVolley, getActionSign(), true, turret),
                  kLongestVolleyWait);
}

double BattleWallView::playAttackDst(const BattleCard& attacker, bool isForceMelee) {
  return BattleCardAttackEffect::execDstAnim(attacker, _effects->skills(), getActionSign(), isForceMelee);
}

double BattleWallView::playAttackAnim(int resourceId, bool flip) {
  return _effects->skills().playAttackAnim(resourceId, getActionSign(), flip);
}

double BattleWallView::playSufferSkill(const cfg::CardSkillConfig& skill) {
  setZOrder(battle_z::kPieces);
  return _effects->skills().playDstSkillAnim(skill, getActionSign());
}

void BattleWallView::playOnDamage(int64_t damage, PbDamageType type, int hits) {
  _playSnd(SFX_CASTLE_HURT);
  setZOrder(battle_z::kPieces);
  // Zero hits would skip the loop and show no number, so at least one is counted.
  hits = std::max(hits, 1);
  for (int hit = 0; hit < hits; ++hit)
    _effects->damage().onDamage(1.0 * damage / hits, type, hit * kHitInterval);
  if (hits > 1) HitTotalView::show(_totalDamage, *parent(), position(), position(), damage, hits);
}

void BattleWallView::execSkillDamageEvent(const proto::CardSkillDamageEvent& event) {
  playOnDamage(event.damage(), static_cast<PbDamageType>(event.damage_type()), 1);
  updateWallView();
}

void BattleWallView::execbeCureEvent(const proto::WallBeCureEvent& event) {
  // Goes straight to the number, without the hurt sound and the change of depth in playOnDamage.
  _effects->damage().onDamage(event.be_cure_hp(), PbDamageType::DamageCure);
  updateWallView();
}

}  // namespace client
