/*
 * Takes a finished fight from the server's reply to the moment the player leaves. The constructor
 * builds a hidden board and records the player's state; enter then applies the rewards, for most
 * kinds of fight, and starts the fanfare. After that onTouchEnded drives everything, called by
 * taps and by the fanfare's end alike: it first uncovers the board, then closes a level-up panel
 * if there is one. showDropEffect follows with the cards, the large drops and the buttons. The
 * type of fight decides which amounts show and when the rewards are applied.
 */
#include "client/view/battle/result/BattleResultView.h"

#include "client/controller/battle/BattleController.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/model/Navigator.h"
#include "client/model/battle/Battle.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/battle/BattleView.h"
#include "client/view/battle/result/BattleDamageCountView.h"
#include "client/view/battle/result/BattleResultAnimation.h"
#include "client/view/battle/result/CardReveal.h"
#include "client/view/battle/result/DropStrip.h"
#include "client/view/battle/result/ResultBoard.h"
#include "client/view/component/TextColors.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/scene/LevelUpAnimation.h"
#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "protocol/arena.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kBackdropOpacity = 125;
// The backdrop still covers the screen while that shakes.
constexpr float kBackdropScale = 1.2f;
constexpr int kFlightZ = 100;
constexpr double kExperienceDelay = 0.5;
// Puts the fanfare on the heading of the level-up panel, clear of its numbers.
constexpr float kLevelUpRise = 54;
// When the fanfare's banner begins to fade, and how long it takes.
constexpr double kFanfareBannerHeld = 1.7;
constexpr double kFanfareBannerFade = 0.5;

constexpr int kConditionMissed = 3059036;
constexpr Vec2 kStampOffset{0, -180};
constexpr float kStampScale = 2.5f;
constexpr double kStampSeconds = 0.2;

constexpr float kFlightStartScale = 5;
constexpr float kFlightEndScale = 0.8f;
constexpr double kFlightSeconds = 0.35;
constexpr double kRevealDelay = 0.2;

bool isRaidWon(int code) { return code >= 2 && code <= 4; }
bool isRaidLost(int code) { return code >= 5 && code <= 7; }
// A loss of 350 reads "- 350", while a loss of nothing stays a plain "0".
std::string lossText(int64_t amount) { return amount == 0 ? "0" : "- " + std::to_string(amount); }

}  // namespace

// _gains and _drops are built from _outcome, so it has to stay declared before them in the class.
BattleResultView::BattleResultView(BattleOutcome outcome, BattleView& screen)
    : BaseView("BattleResultView"),
      _outcome(std::move(outcome)),
      _screen(&screen),
      _gains(_outcome.sync.get()),
      _drops(_outcome.sync) {
  add<ColorLayer>(colors::kBlack.withAlpha(kBackdropOpacity))->setScale(kBackdropScale);
  LayoutBinding binding(*this);
  binding.on("retryHandler", this, &BattleResultView::retryHandler)
      .on("detailHandler", this, &BattleResultView::detailHandler)
      .on("goBack", this, &BattleResultView::goBack);
  _board = add<ResultBoard>(binding, canRetry());
  _board->setVisible(false);
  // Clones keep the levels and experience from before the fight, whatever applying the rewards
  // does to the package's own cards.
  for (const CardPtr& card : package().getBattleCards()) _lineUp.push_back(card->clone());

  const proto::FightResult& reply = *_outcome.reply;
  const auto winner = BattleSide{reply.result().result().win_group()};
  // This is narrower than checkIsWinByResult: only the second win level, won by Blue and with
  // rewards attached, counts. runExperience later relies on the flag that countWin sets.
  if (reply.result_lv() == reply.WIN_LEVEL_2 && winner == BattleSide::Blue && _outcome.sync) countWin();
}

bool BattleResultView::checkIsWinByResult() const { return isWinLevel(_outcome.reply->result_lv()); }

bool BattleResultView::canRetry() const {
  // An activity can be fought again after any result and a normal stage only after a defeat, once
  // the feature is open. Other fights offer no retry.
  if (fightType() != proto::PVE_NORMAL) return fightType() == proto::PVE_ACTIVITY;
  return !isVictory(_outcome.reply->result_lv(), fightType()) &&
         gameData().checkSystemOpenCondition(Feature::FightAgain, false);
}

void BattleResultView::countWin() {
  _isCountedWin = true;
  if (_gains.isLevelUp()) _board->showLevelUp(_gains);
  _board->showAmounts(std::to_string(_gains.coin), std::to_string(_gains.experience), pnGREEN);
  _drops.expect(_gains);
  showDrops(_outcome.sync);
}

void BattleResultView::enter() {
  // Touches are heard only from here on, so a tap during the replay can't open the board early.
  listenToTouches(*this, {.ended = [this](const Touch&) { onTouchEnded(); }});
  _board->showExperience(_gains.before);
  showOutcome();
  showAnimation();
}

void BattleResultView::showOutcome() {
  const bool won = isVictory(_outcome.reply->result_lv(), fightType());
  // Damage to a boss or to a guild's stage pays whoever wins.
  const bool paysAnyway = fightType() == proto::PVE_GUILD || (fightType() == proto::PVE_BOSS && !won);
  // A guild fight qualifies whether won or lost, a boss fight only when lost.
  if (paysAnyway) {
    _board->showAmounts(std::to_string(_gains.coin), std::to_string(_gains.experience));
    showDrops(_outcome.sync);
  }
  const bool isAppliedLater = fightType() == proto::PVE_BABLE || (fightType() == proto::PVP_REAL_TIME && won);
  // For PVE_BABLE the rewards wait until onExit.
  if (!isAppliedLater) _outcome.sync.apply();

  _board->showTitle(won);
  if (won || paysAnyway) {
    _board->showWinPanel();
  } else {
    _board->showLosePanel();
  }
}

void BattleResultView::showAnimation() {
  const ResultLevel level = _outcome.reply->result_lv();
  auto* animation = add<BattleResultAnimation>(level, fightType());
  // The end of the fanfare reaches onTouchEnded through this delegate; without it only a tap would
  // move the sheet on.
  animation->setDelegate(this);
  _animation = animation;
  // The stamp is for a fight that reached a win level but that isVictory doesn't accept. Plain
  // defeats and full victories stop here.
  if (!isWinLevel(level) || isVictory(level, fightType())) return;
  Node* stamp = _res(kConditionMissed).showIn(*animation, screenCenter() + kStampOffset);
  stamp->setName("conditionMissed");
  stamp->setScale(kStampScale);
  stamp->run(scaleTo(kStampSeconds, 1));
}

void BattleResultView::onTouchEnded() {
  // At the fanfare's end the caller is this very animation, whose handler must therefore touch
  // nothing of its own after the call. The reference is weak and is reset, so later taps skip the
  // removal.
  if (_animation) _animation->removeFromParent();
  _animation.reset();
  if (_drops.all().empty()) _board->showButtons(true);
  // One call takes one step: the call that uncovers the board must not also close the level-up
  // panel on it.
  if (!_board->isVisible()) return showBoard();
  if (!_board->showsLevelUp()) return;
  _board->hideLevelUp();
  showDropEffect();
}

void BattleResultView::showBoard() {
  _board->setVisible(true);
  // While the level-up panel is up, the drops wait for the tap that hides it.
  if (!_board->showsLevelUp()) showDropEffect();
  // These two kinds of fight show a score and return before the experience run; a rank match goes
  // on to it.
  if (fightType() == proto::PVP_NORMAL) return showPvpResult();
  if (fightType() == proto::PVP_REAL_TIME) return showArenaResult();
  if (fightType() == proto::PVP_RANK_MATCH) showLadderPlace();
  scheduleOnce(kExperienceDelay, [this] { runExperience(); });
}

void BattleResultView::runExperience() {
  if (!_isCountedWin) return;
  _board->runExperience(_gains);
  if (fightType() != proto::PVE_NORMAL || !_gains.isLevelUp()) return;
  add<LevelUpAnimation>(*_board)->setPositionY(kLevelUpRise);
  _board->yieldLevelUpTitle(kFanfareBannerHeld, kFanfareBannerFade);
}

void BattleResultView::showPvpResult() {
  _board->showScoreIcon();
  const Expedition& expedition = gameData().getOrCreateExpedition();
  if (const auto& report = expedition.getAttackReport()) {
    _drops.addTalentPoints(report->getTelentPoint());
    _drops.addStreakBonus(expedition.getStopKeepWin());
    const int64_t coin = report->getAllCoin();
    const int score = report->getBattleAttackScore();
    // Codes 2 to 4 show gains in green and 5 to 7 losses in red. With another code the amounts
    // stay as they were.
    if (isRaidWon(report->getBattleResult()))
      _board->showAmounts(std::to_string(coin), std::to_string(score), pnGREEN);
    if (isRaidLost(report->getBattleResult())) _board->showAmounts(lossText(coin), lossText(score), pnRED);
  } else {
    _board->showAmounts("0", "0");
  }
  showDrops(expedition.getFightResultClientSync());
}

void BattleResultView::showArenaResult() {
  _board->showScoreIcon();
  // The reply of the arena must be present for a real-time fight, as it is read without a check.
  const auto& award = _outcome.arenaReply->award();
  _board->showAmounts(std::to_string(award.coin()), std::to_string(award.score()), pnGREEN);
  if (checkIsWinByResult()) showDrops(_outcome.sync);
}

// A ladder fight pays nothing on the sheet: a place won is what a win brought.
void BattleResultView::showLadderPlace() {
  const auto& report = PvpRankMatch::Instance().getLastFightReport();
  if (!report || !checkIsWinByResult()) return;
  // A smaller rank is better: an attacker at 120 who beats a defender at 95 gains 25 places, and
  // the note names rank 95. Against a defender ranked below, the difference is negative and no
  // note appears.
  const int won = report->getAttackerRank() - report->getDefenderRank();
  if (won <= 0) return;
  _board->setDropsNote(_tr("result_rank_rise", {{"rank", report->getDefenderRank()}, {"places", won}}));
}

void BattleResultView::showDrops(const HeldSync& sync) {
  _drops.take(sync);
  _board->showDrops(_drops.all());
}

void BattleResultView::showDropEffect() {
  if (fightType() != proto::PVE_BABLE) _board->showBattleCards(_lineUp);
  // With a large drop the buttons stay hidden until its reveal is closed, so the player can't
  // leave halfway through.
  _board->showButtons(_drops.large().empty());
  if (!_drops.large().empty()) flyLargeDrop(*_board->dropStrip().firstIcon());
}

void BattleResultView::flyLargeDrop(Node& icon) {
  icon.setVisible(false);
  // The flyer is a child of this view and not of the strip, so the icon's origin is converted into
  // this view's coordinates.
  const Vec2 target = toLocal(icon.toWorld({}));
  Node* flyer = addChild(make<DropItemView>(_drops.large().front()), kFlightZ);
  flyer->setPosition(screenCenter());
  flyer->setOpacity(1);
  flyer->setScale(kFlightStartScale);
  const auto land = [this] {
    if (_screen) _screen->shake();
  };
  // This runs about 0.55 seconds after the start, 0.35 of flight and 0.2 of delay, and the icon
  // may be gone by then; hence the weak reference.
  const auto open = [this, target, icon = base::Weak<Node>(&icon)] {
    if (icon) icon->setVisible(true);
    openReveal(target);
  };
  flyer->run(sequence(spawn(fadeTo(kFlightSeconds, 255), moveTo(kFlightSeconds, target),
                            scaleTo(kFlightSeconds, kFlightEndScale)),
                      call(land), delay(kRevealDelay), call(open), removeSelf()));
}

void BattleResultView::openReveal(Vec2 origin) {
  add<CardReveal>(_drops.large(), origin)->closed.connect(this, [this] { _board->showButtons(true); });
}

void BattleResultView::retryHandler() {
  if (fightType() == proto::PVE_ACTIVITY) {
    navigator().go(route::ActivityStage{.startLastStage = true});
    return;
  }
  const StagePtr stage = _screen->getBattleData()->getStage();
  // If the stage can't be fought now, the button does nothing.
  if (Scenario::Instance().isStageCanFightNow(stage)) Scenario::Instance().reqPVEFightCheck(stage);
}

void BattleResultView::detailHandler() {
  // Points at the result inside the reply but shares ownership of the whole reply, so the popup's
  // record stays valid even if this sheet goes first.
  const std::shared_ptr<const proto::NormalBattleResult> record(_outcome.reply, &_outcome.reply->result());
  ModalPopup::open<BattleDamageCountView>(record);
}

void BattleResultView::goBack() {
  _board->stopExperience();
  if (BattleController* controller = getDelegate()) controller->goBack();
}

void BattleResultView::onExit() {
  // Applies what showOutcome held back for PVE_BABLE, by whichever way the sheet is left.
  if (fightType() == proto::PVE_BABLE || fightType() == proto::PVE_GUILD) _outcome.sync.apply();
}

}  // namespace client
