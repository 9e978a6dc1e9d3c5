#pragma once

#include <memory>
#include <string>

#include "client/model/battle/BattleActors.h"

namespace client {

class ArenaFightInfo;
class Battle;
struct BattleOutcome;

// The battle screen, as its model sees it.
class BattleScreen {
public:
  // Called as a pair, for every preview and every replay.
  virtual void resetView() = 0;
  virtual void setupView(Battle& battle) = 0;
  virtual void onBeginBattle() = 0;

  // Null when the screen has no such view.
  virtual CardActor* getCardByIndex(int index) const = 0;
  virtual WallActor* getWallByIndex(BattleSide side) const = 0;
  // The card that has the frame of the active turn.
  virtual CardActor* getLastCardView() const = 0;
  virtual void setLastCardView(CardActor* view) = 0;

  // Scaled by the animation factor.
  virtual engine::Wait wait(double seconds) = 0;
  virtual engine::Task<> cameraMove(const BattleCard& card) = 0;
  virtual void cameraReset() = 0;
  virtual double shake(double scale = 1, int times = 2) = 0;
  virtual void updateRound(int round) = 0;
  virtual void updateDropCount(int count) = 0;
  // Redraws the boss bar, if there is one.
  virtual void updateBossInfoView() = 0;
  // The chest that drops on a playing cell.
  virtual engine::Task<> playDropItem(int cell) = 0;
  // The rage-down mark on every card that started on that side.
  virtual engine::Task<> showAngryLow(BattleSide side) = 0;
  virtual engine::Task<> execCombineSkillEvent(const proto::CardCombineSkillEvent& event) = 0;

  // Builds the result sheet, which stays hidden until `showResult`.
  virtual void prepareBattleResultView(const BattleOutcome& outcome) = 0;
  virtual void showResult(bool removeCountdown = false) = 0;
  virtual void showReviewDamageCount(std::shared_ptr<const proto::NormalBattleResult> record) = 0;
  // The end of the intro battle: each line among the scene's overlays until it is tapped away, then the
  // story.
  virtual engine::Task<> showClosingDialogue(const cfg::DialogueConfig& line) = 0;
  virtual void showEpilogue(const std::string& text) = 0;

  virtual void showArenaCloud(bool selfIsAttacker) = 0;
  // The side is the battle's own: the screen may be shown before it has a battle set up.
  virtual void updateAreaView(const ArenaFightInfo& opponent, bool selfIsAttacker) = 0;
  // These two do nothing without the arena overlay.
  virtual void playArenaViewLeave() = 0;
  virtual void hideArenaView() = 0;

protected:
  ~BattleScreen() = default;
};

}  // namespace client
