#pragma once

#include <memory>

#include "client/model/battle/BattleScreen.h"
#include "client/view/battle/board/BattleGrid.h"
#include "client/view/battle/token/TokenStage.h"
#include "client/view/component/BaseView.h"

namespace client {

class ArenaOverlay;
class ArenaWait;
class BattleBackdrop;
class BattleBanners;
class BattleCardView;
class BattleController;
class BattleFieldView;
class BattlePieces;
class BattlePreview;
class BattleSheets;
class SkipButton;

// The one battle screen. It is set up anew for every preview, in which the player places cards, and for every
// replay.
class BattleView : public BaseView,
                   public BattleScreen,
                   public TokenStage,
                   public WithDelegate<BattleController> {
public:
  static constexpr int kCountdownSeconds = 30;

  // What the previews on one screen pass on to each other.
  struct PreviewState {
    int timeLeft = kCountdownSeconds;
    int guideTarget = 0;
    bool isTouchEnabled = true;
    bool isLocked = false;
    bool isEnterEffectEnabled = true;
    bool isStartRequested = false;
    bool isFinished = false;
  };

  BattleView(bool isLocalFight, bool isLocalPlay);
  ~BattleView() override;

  bool getIsLocalFight() const { return _isLocalFight; }
  bool getIsLocalPlay() const { return _isLocalPlay; }
  // Null before the first set-up.
  Battle* getBattleData() const override { return _battle.get(); }
  engine::Vec2 getPosByIndex(int cell) const override { return cellPoint(cell); }
  // These give null for what the screen lacks.
  BattleFieldView* getFieldViewByPos(int cell) const;
  BattleCardView* getCardViewByCardPos(int cell) const;

  // --- Placing the cards.

  // Makes the next set-up a preview again.
  void resetToTouch() { _state.isTouchEnabled = true; }
  void onStartBattle();
  // Whether a replay has begun.
  bool IsStartBattle() const { return _isStartBattle; }
  bool getIsStartedBattle() const { return !_state.isTouchEnabled; }
  // The fight is decided: the countdown stops and the back button stays away.
  void setIsFinish(bool isFinished) { _state.isFinished = isFinished; }
  // The start button, the back button and the info panel.
  void showButtons(bool isVisible = true);

  // While locked, no card can be touched.
  void setIsLocked(bool isLocked) { _state.isLocked = isLocked; }
  // Unlocks, shows the buttons and lets the guide go on.
  void battleGuideTrggier();
  // Lets only the card on one cell be dragged, to the other.
  void tipMoveCard(int fromCell, int toCell);

  // For the formation popups.
  void setSelfCardsVisible(bool isVisible = true);
  bool getEnabledCardEnterEffect() const { return _state.isEnterEffectEnabled; }
  void setEnabledCardEnterEffect(bool isEnabled) { _state.isEnterEffectEnabled = isEnabled; }
  // Builds the preview again from the current formation. That removes every child, popups included.
  void updateView();

  // --- The real-time arena.

  ArenaOverlay* getArenaView() const;
  // The arena overlay takes the cloud away as it comes in.
  void removeArenaCloud();

  // --- BattleScreen.

  void resetView() override;
  void setupView(Battle& battle) override;
  void onBeginBattle() override;

  CardActor* getCardByIndex(int index) const override;
  WallActor* getWallByIndex(BattleSide side) const override;
  CardActor* getLastCardView() const override;
  void setLastCardView(CardActor* view) override;

  engine::Wait wait(double seconds) override;
  engine::Task<> cameraMove(const BattleCard& card) override;
  void cameraReset() override;
  double shake(double scale = 1, int times = 2) override;
  void updateRound(int round) override;
  void updateDropCount(int count) override;
  void updateBossInfoView() override;
  engine::Task<> playDropItem(int cell) override;
  engine::Task<> showAngryLow(BattleSide side) override;
  engine::Task<> execCombineSkillEvent(const proto::CardCombineSkillEvent& event) override;

  void prepareBattleResultView(const BattleOutcome& outcome) override;
  void showResult(bool removeCountdown = false) override;
  void showReviewDamageCount(std::shared_ptr<const proto::NormalBattleResult> record) override;
  engine::Task<> showClosingDialogue(const cfg::DialogueConfig& line) override;
  void showEpilogue(const std::string& text) override;

  void showArenaCloud(bool selfIsAttacker) override;
  void updateAreaView(const ArenaFightInfo& opponent, bool selfIsAttacker) override;
  void playArenaViewLeave() override;
  void hideArenaView() override;

protected:
  void onEnter() override;
  void onExit() override;

private:
  void endPlacing();
  void setupPlayback(Battle& battle);
  void endPlayback();

  bool _isLocalFight;
  bool _isLocalPlay;
  bool _isStartBattle = false;
  PreviewState _state;
  base::Weak<Battle> _battle;
  std::unique_ptr<BattleBackdrop> _backdrop;
  std::unique_ptr<BattlePieces> _pieces;
  std::unique_ptr<ArenaWait> _arena;
  std::unique_ptr<BattleSheets> _sheets;
  // Children, which last for one set-up.
  base::Weak<BattleBanners> _banners;
  base::Weak<BattlePreview> _preview;
  base::Weak<engine::Node> _speedSwitch;
  base::Weak<SkipButton> _skip;
  base::Weak<engine::Node> _clock;
};

}  // namespace client
