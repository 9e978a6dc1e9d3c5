/*
 * Runs the battle screen by handing the work to helpers: _pieces for cells and tokens, _preview
 * for placing cards, _sheets for popups and results, _backdrop and _arena for the surroundings.
 * setupView chooses between preview and playback from _isLocalFight and _state.isTouchEnabled.
 * onStartBattle clears that flag, so the next set-up is a playback unless resetToTouch comes in
 * between. The children of one set-up are held weakly, and resetView drops them while the helpers
 * live as long as the screen.
 */
#include "client/view/battle/BattleView.h"

#include "client/controller/battle/BattleController.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Prompts.h"
#include "client/model/battle/Battle.h"
#include "client/model/battle/BattleOutcome.h"
#include "client/model/guide/Guide.h"
#include "client/view/battle/BattleSheets.h"
#include "client/view/battle/board/BattleBackdrop.h"
#include "client/view/battle/board/BattleFieldView.h"
#include "client/view/battle/board/BattlePieces.h"
#include "client/view/battle/playback/BattleBanners.h"
#include "client/view/battle/playback/BattleCamera.h"
#include "client/view/battle/playback/BattleDialogueView.h"
#include "client/view/battle/playback/SkipButton.h"
#include "client/view/battle/playback/SpeedSwitch.h"
#include "client/view/battle/preview/ArenaOverlay.h"
#include "client/view/battle/preview/ArenaWait.h"
#include "client/view/battle/preview/BattlePreview.h"
#include "client/view/battle/token/BattleCardView.h"
#include "client/view/battle/token/BattleWallView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"

namespace client {
using namespace engine;

BattleView::BattleView(bool isLocalFight, bool isLocalPlay)
    : BaseView("BattleView"),
      _isLocalFight(isLocalFight),
      _isLocalPlay(isLocalPlay),
      _state{.isTouchEnabled = !isLocalFight},
      _backdrop(std::make_unique<BattleBackdrop>()),
      _pieces(std::make_unique<BattlePieces>(*this)),
      _arena(std::make_unique<ArenaWait>(*this)),
      _sheets(std::make_unique<BattleSheets>(*this)) {}

BattleView::~BattleView() = default;

void BattleView::onEnter() { Guide::Instance().removeGuideLayer(); }

// The weather hangs from the running scene, not from this screen, so it would stay up after the
// screen has left.
void BattleView::onExit() {
  _backdrop->removeWeather();
  _arena->removeOverlay();
}

// --- Setting up.

void BattleView::resetView() {
  // The camera works on this very node, so its changes outlive the children and have to be undone
  // here. _state is left as it is: the time left and the touch flag carry over to the next set-up.
  battle_camera::snapBack(*this);
  // A leader's fall leaves the camera's pivot on their cell.
  setAnchor(anchor::kCenter);
  // removeAllChildren does not reach the weather, which is a child of the scene.
  _backdrop->removeWeather();
  removeAllChildren();
  _pieces->clear();
  _arena->removeCloud();
  _sheets->forgetResult();
  _banners.reset();
  _preview.reset();
  _speedSwitch.reset();
  _skip.reset();
  _clock.reset();
}

// Removes no old children itself, so resetView has to run before a screen is set up again;
// otherwise the new board would join the old one.
void BattleView::setupView(Battle& battle) {
  _battle = &battle;
  // An empty node that wait() runs on. It has to exist before anything in the replay waits.
  _clock = add();
  _playBgm(BGM_BATTLE_FAST);
  _backdrop->show(*this, battle.getViewConfig());
  _pieces->layOut(battle);
  _banners = addChild(make<BattleBanners>(), battle_z::kEffects);

  // Local play and reviews have no placing phase. onStartBattle turns touch off for them and
  // returns before it asks the controller for a fight, so the next line takes the playback branch.
  if (_isLocalPlay || battle.getIsPlayingReview()) onStartBattle();
  if (_isLocalFight || !_state.isTouchEnabled) return setupPlayback(battle);
  _preview = add<BattlePreview>(*this, *_pieces, _state);
  _preview->open();
}

void BattleView::setupPlayback(Battle& battle) {
  // Local play takes over the speed chosen earlier and shows no switch for it.
  if (_isLocalPlay) {
    SpeedSwitch::applyChosenSpeed();
  } else {
    _speedSwitch = addChild(make<SpeedSwitch>(_isLocalFight), battle_z::kButtons);
  }
  _skip = addChild(make<SkipButton>(battle), battle_z::kButtons);
  _pieces->bringInWalls(battle);
}

BattleFieldView* BattleView::getFieldViewByPos(int cell) const { return _pieces->cell(cell); }
BattleCardView* BattleView::getCardViewByCardPos(int cell) const { return _pieces->tokenOn(cell); }

// --- Placing the cards.

void BattleView::onStartBattle() {
  // A card still being dropped puts the start off, and nothing has changed yet at this point.
  if (_preview && _preview->isDropping()) return;
  // A line-up emptied on another screen leaves nothing to fight with: the server would refuse the fight, and
  // the screen, its start button gone, would wait for nothing.
  if (!_isLocalPlay && !_battle->getIsPlayingReview() && _battle->getSelfIsAttacker() &&
      _pieces->attackers().empty()) {
    prompts().toast(_tr("select_cards_to_battle_formation"));
    return;
  }
  // Popups go before the preview closes, because endPlacing looks for them only while _preview is
  // set.
  endPlacing();
  if (_preview) _preview->close();
  Guide::Instance().removeGuideLayer();
  if (_isLocalPlay || _battle->getIsPlayingReview()) return;
  // Set before the controller is called, so that whatever the call leads to already sees the
  // request.
  _state.isStartRequested = true;
  if (BattleController* controller = getDelegate()) controller->startBattle();
}

// A countdown or a forfeit does not wait for the player to close a popup.
void BattleView::endPlacing() {
  // Touch goes off even when there is no preview. The cards are shown again only if a popup was
  // really removed.
  _state.isTouchEnabled = false;
  if (_preview && _sheets->closePreviewPopups()) setSelfCardsVisible(true);
}

void BattleView::onBeginBattle() {
  for (BattleCardView* token : _pieces->tokens()) token->onBeginBattle();
  _isStartBattle = true;
}

void BattleView::showButtons(bool isVisible) {
  if (_preview) _preview->showButtons(isVisible);
}

void BattleView::battleGuideTrggier() {
  _state.isLocked = false;
  Guide::Instance().removeGuideLayer();
  prompts().runGuideStep();
  showButtons();
}

void BattleView::tipMoveCard(int fromCell, int toCell) {
  if (_preview) _preview->tipMoveCard(fromCell, toCell);
}

void BattleView::setSelfCardsVisible(bool isVisible) {
  for (BattleCardView* token : _pieces->attackers()) token->setVisible(isVisible);
}

void BattleView::updateView() {
  // Goes through the model instead of rebuilding here. Before the first set-up there is no battle,
  // and nothing happens.
  if (_battle) _battle->prepareBattle();
}

// --- The replay.

CardActor* BattleView::getCardByIndex(int index) const { return _pieces->token(index); }
WallActor* BattleView::getWallByIndex(BattleSide side) const { return _pieces->wall(side); }
CardActor* BattleView::getLastCardView() const { return _pieces->activeToken(); }
void BattleView::setLastCardView(CardActor* view) { _pieces->setActiveToken(view); }
void BattleView::updateBossInfoView() { _pieces->updateBossBar(); }

Wait BattleView::wait(double seconds) {
  // Times are scaled by the animation ratio: at a ratio of 0.5, wait(2) asks the clock for 1
  // second. Without a clock the caller gets a default Wait.
  return _clock ? _clock->wait(seconds * settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO) : Wait();
}

Task<> BattleView::cameraMove(const BattleCard& card) {
  // A zero from the camera means there is nothing to wait for. Other values pass through wait()
  // and are scaled like the rest.
  if (const double seconds = battle_camera::zoomToward(*this, card.getPos())) co_await wait(seconds);
}

void BattleView::cameraReset() { battle_camera::glideBack(*this); }
double BattleView::shake(double scale, int times) { return battle_camera::shake(*this, scale, times); }
// To be called between setupView and resetView, while _banners holds the banners.
void BattleView::updateRound(int round) { _banners->updateRound(round); }
void BattleView::updateDropCount(int count) { _banners->updateDropCount(count); }

Task<> BattleView::playDropItem(int cell) {
  if (BattleFieldView* view = _pieces->cell(cell)) co_await view->playDropItem();
}

Task<> BattleView::showAngryLow(BattleSide side) {
  const std::vector<BattleCardView*> tokens = _pieces->tokens();
  for (BattleCardView* token : tokens) {
    // Each token is awaited before the next one starts, so the effects play one after another and
    // their lengths add up. The side is matched by the card's original group.
    if (token->getData()->getOriginalGroup() == side) co_await token->showAngryLow();
  }
}

Task<> BattleView::execCombineSkillEvent(const proto::CardCombineSkillEvent& event) {
  if (const double seconds = BattleBanners::showCombinedSkill(*this, event)) co_await wait(seconds);
}

// --- The end.

void BattleView::prepareBattleResultView(const BattleOutcome& outcome) {
  _sheets->prepareResult(outcome);
  // The skip button exists only in a playback, so a result prepared during a preview has nothing
  // to allow.
  if (_skip && skip_rules::isGrantedBy(outcome)) _skip->allow();
}

// Also reached from a preview, which has neither switch nor skip button; hence the checks.
void BattleView::endPlayback() {
  if (_speedSwitch) _speedSwitch->removeFromParent();
  if (_skip) _skip->removeFromParent();
  _backdrop->removeWeather();
}

// Works from a preview as well as from a playback, as a fight may be decided while cards are still
// being placed. Placing ends first, so no formation popup is left lying over the result.
void BattleView::showResult(bool removeCountdown) {
  endPlacing();
  endPlayback();
  battle_camera::settle(*this);
  // Waits given out so far were made on the old clock. The new one serves the waits that follow
  // the result.
  if (_clock) _clock->removeFromParent();
  _clock = add();
  if (_preview) _preview->stopTimers(removeCountdown);
  _sheets->showResult();
}

void BattleView::showReviewDamageCount(std::shared_ptr<const proto::NormalBattleResult> record) {
  // Unlike showResult, this leaves the camera, the clock and the prepared result alone.
  endPlayback();
  _sheets->showStatistics(std::move(record));
}

Task<> BattleView::showClosingDialogue(const cfg::DialogueConfig& line) {
  return BattleDialogueView::show(line, runningScene().getDisplayContainer());
}

void BattleView::showEpilogue(const std::string& text) {
  endPlayback();
  _sheets->showEpilogue(text);
}

// --- The real-time arena.

void BattleView::showArenaCloud(bool selfIsAttacker) { _arena->showCloud(selfIsAttacker); }
ArenaOverlay* BattleView::getArenaView() const { return _arena->overlay(); }
void BattleView::removeArenaCloud() { _arena->removeCloud(); }

void BattleView::updateAreaView(const ArenaFightInfo& opponent, bool selfIsAttacker) {
  _arena->showOpponent(opponent, selfIsAttacker);
}

void BattleView::playArenaViewLeave() {
  // The overlay may be absent, and then there is nothing to play.
  if (ArenaOverlay* overlay = getArenaView()) overlay->playLeave();
}

void BattleView::hideArenaView() {
  if (ArenaOverlay* overlay = getArenaView()) overlay->setVisible(false);
}

}  // namespace client
