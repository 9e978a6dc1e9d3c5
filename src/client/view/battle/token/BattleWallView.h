#pragma once

#include "client/model/battle/BattleActors.h"
#include "client/model/battle/BattleWall.h"
#include "client/view/battle/token/TokenStage.h"
#include "engine/scene/Node.h"

namespace client {

class EffectLayer;
class HitPointBar;
class HitTotalView;

// The red side's wall or the blue side's barracks, drawn about the middle of the field's edge.
class BattleWallView : public engine::Node, public WallActor {
public:
  // Without a stage it is a picture only. Throws for a side that is neither blue nor red.
  BattleWallView(BattleWallPtr wall, const cfg::BattleThemeConfig& theme, base::Weak<TokenStage> stage = {});

  BattleSide getGroup() const { return _wall->getGroup(); }
  int getActionSign() const { return getGroup() == BattleSide::Blue ? 1 : -1; }
  // Whether it has caught fire, which is never put out.
  bool getPlayingHugeDamage() const { return _isBurning; }

  engine::Wait wait(double seconds) override { return Node::wait(seconds); }
  void updateWallView() override;
  double playAttackSrc(const proto::WallAttackEvent& event) override;
  double playAttackDst(const BattleCard& attacker, bool isForceMelee) override;
  double playAttackAnim(int resourceId, bool flip);
  double playSufferSkill(const cfg::CardSkillConfig& skill) override;
  void playOnDamage(int64_t damage, PbDamageType type, int hits) override;
  void execSkillDamageEvent(const proto::CardSkillDamageEvent& event) override;
  void execbeCureEvent(const proto::WallBeCureEvent& event) override;

private:
  void buildWall(const cfg::BattleThemeConfig& theme);
  void buildBarracks(const cfg::BattleThemeConfig& theme);
  void playHugeDamage();
  bool aimsRight(const proto::WallAttackEvent& event) const;

  BattleWallPtr _wall;
  base::Weak<TokenStage> _stage;
  HitPointBar* _bar;
  EffectLayer* _effects;
  base::Weak<HitTotalView> _totalDamage;
  bool _isBurning = false;
};

}  // namespace client
