#pragma once

#include <set>

#include "client/model/battle/BattleActors.h"
#include "client/model/battle/BattleCard.h"
#include "client/view/battle/token/TokenStage.h"
#include "engine/scene/Node.h"

namespace client {

class EffectLayer;
class HitTotalView;
class TokenBody;

// The token that stands for a card on the battle grid. It is placed by its centre, and its box is its touch
// area.
class BattleCardView : public engine::Node, public CardActor {
public:
  static constexpr float kSide = 100;

  // Both log a card without a unit row or a troop type, and give null.
  // Stands a token on its card's cell, with its effect layer beside it.
  static BattleCardView* addTo(engine::Node& screen, base::Weak<TokenStage> stage, BattleCardPtr card);
  // A picture only, which cannot play the replay's operations.
  static std::shared_ptr<BattleCardView> makeStill(BattleCardPtr card);

  const BattleCardPtr& getData() const { return _card; }
  // 1 while it fights for the lower side, else -1.
  int getActionSign() const { return _actionSign; }
  bool getIsGhostState() const { return _isGhost; }
  bool getDragEnabled() const { return _dragEnabled; }
  void setDragEnabled(bool enabled) { _dragEnabled = enabled; }
  EffectLayer& getEffectLayer() const { return *_effects; }
  // The point of its card's cell, and an action that puts it there.
  engine::Vec2 getCellPoint() const;
  engine::Action snapToCell();

  // Leaves the picture, without the bar and the rage.
  void hideVitals();
  void onBeginBattle();
  // The mark of a troop advantage, while another token is dragged.
  void showUnitEffect(bool show = false);
  // The flash with which it lands on the field.
  void playShadow();
  void showAngryUp();
  engine::Task<> showAngryLow();
  engine::Task<> playAlive();
  engine::Task<> playDead(bool canRevive);
  double shake(int amplitude);

  engine::Wait wait(double seconds) override { return Node::wait(seconds); }
  void update() override;
  void updateCardView() override;
  bool setGroupView(BattleSide side) override;
  void showOutFrame() override;
  void hideOutFrame() override;
  void showAsGhost() override;
  void playFieldEffect() override;

  void standOn(int cell) override;
  engine::Task<> playMove(int from, int to) override;
  engine::Task<> playClash(int from, int to) override;
  engine::Task<> playShift(int from, int to) override;

  double playAttackSrc(bool isForceMelee) override;
  double playAttackDst(const BattleCard& attacker, bool isForceMelee) override;
  double playAttackAnim(int resourceId, bool flip) override;
  double playMiss() override;
  double shake() override;
  void playOnDamage(int64_t damage, PbDamageType type, int hits) override;
  double playPreUseSkill(const cfg::CardSkillConfig& skill) override;
  engine::Task<double> playUseSkill(const cfg::CardSkillConfig& skill) override;
  double playSufferSkill(const cfg::CardSkillConfig& skill) override;
  engine::Task<> playExtraEffect(PbExtraEffectId effect) override;

  engine::Task<> execEnterTurnEvent() override;
  engine::Task<> execAlivekEvent(const proto::CardAliveEvent& event) override;
  engine::Task<> execSkillDamageEvent(const proto::CardSkillDamageEvent& event) override;
  void execChangeStatusEvent(const proto::CardSkillStatusEvent& event) override;

  bool getIsPlayedDialogueByActionType(BattleConfig::ActionType action) const override;
  engine::Task<> playActionDialogue(BattleConfig::ActionType action) override;

protected:
  void onCleanup() override;

private:
  BattleCardView(BattleCardPtr card, const cfg::UnitConfig& unit);

  void showAngryArrow(int picture, float rise);

  BattleCardPtr _card;
  base::Weak<TokenStage> _stage;
  TokenBody* _body;
  std::shared_ptr<EffectLayer> _effects;
  base::Weak<HitTotalView> _totalDamage;
  std::set<BattleConfig::ActionType> _playedDialogues;
  int _actionSign = 1;
  bool _dragEnabled = true;
  bool _isGhost = false;
};

}  // namespace client
