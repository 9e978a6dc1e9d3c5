/*
 * Runs the preview from open to close by wiring together the card placement, the entering flight,
 * the countdown, the buttons and the card panel. The parts report back through signals, and the
 * state shared with the battle screen decides what each report may change. The clock in tick can
 * start the fight without the player. After close the node stays and waits for the server's
 * battle, so its handlers must cope with buttons that are already gone.
 */
#include "client/view/battle/preview/BattlePreview.h"

#include "base/Log.h"
#include "client/common/EventType.h"
#include "client/controller/battle/BattleController.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/battle/Battle.h"
#include "client/model/guide/Guide.h"
#include "client/view/battle/board/BattlePieces.h"
#include "client/view/battle/info/SkillRangeInfoView.h"
#include "client/view/battle/preview/CardPlacement.h"
#include "client/view/battle/preview/EnteringFlight.h"
#include "client/view/battle/preview/GuideBattleView.h"
#include "client/view/battle/preview/PvpCountdown.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/Layouts.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStartButtonComponent = 105001;
// Takes the place of the target cell once it is reached, so that later drops no longer match it.
constexpr int kGuideTargetReached = -1;
constexpr double kArenaStartDelay = 5;
// How long the player waits for the server's battle before being offered a way out.
constexpr double kPatienceSeconds = 20;

// The pointer is cleared before the node is removed, so the null checks elsewhere hold and a
// second call does nothing.
void discard(Node*& node) {
  if (Node* gone = std::exchange(node, nullptr)) gone->removeFromParent();
}

}  // namespace

BattlePreview::BattlePreview(BattleView& screen, const BattlePieces& pieces, BattleView::PreviewState& state)
    : _screen(screen),
      _pieces(pieces),
      _state(state),
      _fightType(screen.getBattleData()->getFightType()),
      _selfIsAttacker(screen.getBattleData()->getSelfIsAttacker()) {}

// The buttons must exist before the countdown is added: in the arena it hides the start button at
// once, and showStartButton does nothing while that pointer is null.
void BattlePreview::open() {
  addPlacement();
  addButtons();
  // The arena's defender stands in the upper half from the start.
  if (_state.isEnterEffectEnabled && _selfIsAttacker) addFlight();
  if (isRealTime() || _fightType == proto::PVP_NORMAL || _fightType == proto::PVP_RANK_MATCH) addCountdown();
  addPanel();
}

void BattlePreview::addPlacement() {
  const CellRange ownCells = _selfIsAttacker ? kAttackerCells : kDefenderCells;
  _placement = _screen.addChild(make<CardPlacement>(_pieces, _state, ownCells), battle_z::kReach);
  _placement->inspected.connect(this, &BattlePreview::onInspected);
  _placement->placed.connect(this, &BattlePreview::onPlaced);
}

void BattlePreview::addButtons() {
  LayoutBinding binding(*this);
  binding.outlet("btnStartBattle", _startBtn)
      .outlet("btnLeaveBattle", _backBtn)
      .on("start", [this] { _screen.onStartBattle(); })
      .on("leave", [this] {
        if (BattleController* controller = _screen.getDelegate()) controller->goBack();
      });
  _screen.addChild(Layouts::Instance().load("BattlePreview.ccbi", binding), battle_z::kButtons);
  // With the entering effect on, the button starts hidden and onLanded brings it up.
  _startBtn->setVisible(!_state.isEnterEffectEnabled);
  _backBtn->setVisible(mayLeave());
  Guide::Instance().registComponent(kStartButtonComponent, _startBtn, ControllerType::BATTLE_CONTROLLER);
}

void BattlePreview::addFlight() {
  auto* flight = _screen.addChild(make<EnteringFlight>(_pieces.attackers()), battle_z::kEffects);
  flight->landed.connect(this, &BattlePreview::onLanded);
}

void BattlePreview::addCountdown() {
  // Only the number on show is clamped to zero; the shared timeLeft keeps its value.
  _countdown = PvpCountdown::showWith(*this, std::max(_state.timeLeft, 0), isRealTime());
  schedule(1, [this] { tick(); });
  if (!isRealTime()) return;
  showStartButton(false);
  scheduleOnce(kArenaStartDelay, [this] { showStartButton(true); });
}

void BattlePreview::addPanel() {
  _skillRangeInfo = _screen.addChild(make<SkillRangeInfoView>(_fightType, _screen), battle_z::kPanel);
  _skillRangeInfo->editorOpened.connect(this, &BattlePreview::onEditorOpened);
  _skillRangeInfo->askForMissingFormation();
}

void BattlePreview::close() {
  _placement->letGo();
  // With the pointer null, a late landing or timer can't bring the start button back.
  discard(_startBtn);
  _skillRangeInfo->setVisible(false);
  if (_backBtn) {
    _backBtn->setVisible(false);
    // The wait is scheduled on the button because stopTimers clears this node's own schedules a
    // few lines on. In the arena the remaining time is added: with 12 seconds left, the button
    // returns after 32. It does so even in fights where mayLeave is false.
    _backBtn->scheduleOnce(kPatienceSeconds + (isRealTime() ? _state.timeLeft : 0), [this] {
      if (!_state.isFinished) _backBtn->setVisible(true);
    });
    // The answer to the start went with the old connection, so nothing comes on the new one: the way back
    // shows at once. The battle's record replaces this preview when it does come.
    notifications().observe(EventType::RECONNECT_SUCCESS, this, [this] {
      if (_state.isFinished || !_backBtn) return;
      _backBtn->setVisible(true);
      prompts().toast(_tr("fight_answer_lost"));
    });
  }
  // In the arena the clock runs on after the start, so that tick can still call for the cloud when
  // time is up.
  if (!isRealTime()) return stopTimers(true);
  if (_countdown) _countdown->sayWaiting();
}

bool BattlePreview::isDropping() const { return _placement->isDropping(); }

bool BattlePreview::mayLeave() const {
  return _fightType == proto::PVE_NORMAL || _fightType == proto::PVE_ACTIVITY ||
         _fightType == proto::PVE_GUILD || _fightType == proto::PVE_BABLE;
}

void BattlePreview::showStartButton(bool isVisible) {
  if (_startBtn) _startBtn->setVisible(isVisible);
}

// The wish is remembered even when no button is left, because onLanded reads it. Once an arena
// start has been requested, the panel is left as it is.
void BattlePreview::showButtons(bool isVisible) {
  _areButtonsHidden = !isVisible;
  showStartButton(isVisible);
  if (_backBtn) _backBtn->setVisible(isVisible && mayLeave());
  if (!isRealTime() || !_state.isStartRequested) _skillRangeInfo->setVisible(isVisible);
}

// Narrows the preview to one guided move. The back button goes for good, an earlier hint is
// replaced, and the start button stays hidden until onPlaced sees a card land on the target.
// _tipMove also tells onLanded that the guide, not a story, hid the buttons.
void BattlePreview::tipMoveCard(int fromCell, int toCell) {
  _state.guideTarget = toCell;
  discard(_backBtn);
  discard(_tipMove);
  _placement->restrictTo(fromCell, toCell);
  auto* hint = _screen.addChild(make<GuideBattleView>(), battle_z::kDragHint);
  hint->startMove(cellPoint(fromCell), cellPoint(toCell));
  _tipMove = hint;
  showButtons(false);
}

void BattlePreview::onLanded() {
  _screen.shake();
  // A formation popup has opened during the flight.
  if (!_state.isEnterEffectEnabled) return _screen.setSelfCardsVisible(false);
  if (!_state.isTouchEnabled) return;
  // A story or a new card is on show, and brings the buttons back itself.
  if (_areButtonsHidden && !_tipMove) return;
  _skillRangeInfo->setVisible(true);
  if (!_tipMove) showStartButton(true);
}

void BattlePreview::onInspected(const std::shared_ptr<BattleCard>& card) {
  // The panel has no card before the first inspection, so it slides in, and the countdown moves
  // aside, just that once.
  if (!_skillRangeInfo->getCard() && !isRealTime()) {
    _skillRangeInfo->slideIn();
    if (_countdown) _countdown->makeRoom();
  }
  // The panel follows the start button, so inspecting a card after the start doesn't open it
  // again.
  _skillRangeInfo->setVisible(_startBtn && _startBtn->isVisible());
  _skillRangeInfo->setCard(card);
}

void BattlePreview::onPlaced(int cell) {
  if (cell != _state.guideTarget) return;
  _state.guideTarget = kGuideTargetReached;
  showStartButton(true);
  discard(_tipMove);
  prompts().runGuideStep();
}

void BattlePreview::onEditorOpened() {
  if (_countdown) _countdown->moveBack();
  _placement->clearReach();
}

// Counts one second. Outside the arena the clock stands still while touch is off or a token is
// dropping; in the arena it runs regardless. From 3 it shows 2, then 1, and the third tick starts
// the fight. If arena time runs out in the middle of a drop, that tick only removes the countdown,
// and a later one, with the token down, starts the fight.
void BattlePreview::tick() {
  const bool isPlacing = _state.isTouchEnabled && !isDropping();
  if (!isPlacing && !isRealTime()) return;
  if (--_state.timeLeft > 0 && !_state.isFinished) {
    if (_countdown) _countdown->setSeconds(_state.timeLeft);
    return;
  }
  removeCountdown();
  if (_state.isFinished) return;
  if (isPlacing) {
    base::log::info("AUTO START FIGHT");
    _screen.onStartBattle();
  } else if (!_state.isTouchEnabled) {
    _screen.showArenaCloud(_selfIsAttacker);
  }
}

// This also cancels the delayed return of the start button in the arena.
void BattlePreview::stopTimers(bool removesCountdown) {
  unscheduleAll();
  if (removesCountdown) removeCountdown();
}

void BattlePreview::removeCountdown() {
  if (_countdown) _countdown->removeFromParent();
  _countdown.reset();
}

}  // namespace client
