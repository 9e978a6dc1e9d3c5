#pragma once

#include <cstdint>

#include "client/model/battle/BattleCells.h"
#include "client/model/battle/BattleEnums.h"
#include "engine/action/Task.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

// The views of cards and walls, as the replay drives them. An operation that gives a number starts an
// animation and tells its length in seconds; one that gives a Task or a Wait holds the replay. The model has
// been changed before a view is told to refresh. Records and rows outlive the tasks that are handed them.
namespace client {

class BattleCard;

// Whatever can be hit.
class BattleActor {
public:
  // Unlike the screen's wait, this one is not scaled by the animation factor.
  virtual engine::Wait wait(double seconds) = 0;

  // The blow of the attacker's troop, landing here.
  virtual double playAttackDst(const BattleCard& attacker, bool isForceMelee) = 0;
  virtual double playSufferSkill(const cfg::CardSkillConfig& skill) = 0;
  // The damage, split into that many numbers: at least one.
  virtual void playOnDamage(int64_t damage, PbDamageType type, int hits) = 0;

protected:
  ~BattleActor() = default;
};

class CardActor : public BattleActor {
public:
  // Moves its effect layer to where it stands.
  virtual void update() = 0;
  virtual void updateCardView() = 0;
  // True when that is the upper side.
  virtual bool setGroupView(BattleSide side) = 0;
  virtual void showOutFrame() = 0;
  virtual void hideOutFrame() = 0;
  virtual void showAsGhost() = 0;
  // The bonus of the terrain on which its card stands.
  virtual void playFieldEffect() = 0;

  // Stops all its actions and stands on the cell.
  virtual void standOn(int cell) = 0;
  // From cell to cell: in its troop's gait, at a dash, or pushed by a skill.
  virtual engine::Task<> playMove(int from, int to) = 0;
  virtual engine::Task<> playClash(int from, int to) = 0;
  virtual engine::Task<> playShift(int from, int to) = 0;

  virtual double playAttackSrc(bool isForceMelee) = 0;
  virtual double playAttackAnim(int resourceId, bool flip) = 0;
  virtual double playMiss() = 0;
  virtual double shake() = 0;
  // The leader's cut-in.
  virtual double playPreUseSkill(const cfg::CardSkillConfig& skill) = 0;
  // Waits for the skill's name and the large figure, then gives the length of the cast.
  virtual engine::Task<double> playUseSkill(const cfg::CardSkillConfig& skill) = 0;
  virtual engine::Task<> playExtraEffect(PbExtraEffectId effect) = 0;

  virtual engine::Task<> execEnterTurnEvent() = 0;
  virtual engine::Task<> execAlivekEvent(const proto::CardAliveEvent& event) = 0;
  virtual engine::Task<> execSkillDamageEvent(const proto::CardSkillDamageEvent& event) = 0;
  virtual void execChangeStatusEvent(const proto::CardSkillStatusEvent& event) = 0;

  virtual bool getIsPlayedDialogueByActionType(BattleConfig::ActionType action) const = 0;
  // Shows the lines that BattleDialogues.h finds for its card.
  virtual engine::Task<> playActionDialogue(BattleConfig::ActionType action) = 0;

protected:
  ~CardActor() = default;
};

class WallActor : public BattleActor {
public:
  virtual void updateWallView() = 0;
  // The archers' volley.
  virtual double playAttackSrc(const proto::WallAttackEvent& event) = 0;
  virtual void execSkillDamageEvent(const proto::CardSkillDamageEvent& event) = 0;
  virtual void execbeCureEvent(const proto::WallBeCureEvent& event) = 0;

protected:
  ~WallActor() = default;
};

}  // namespace client
