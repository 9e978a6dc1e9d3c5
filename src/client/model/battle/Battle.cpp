/*
 * Drives a fight from the placement board to its replay. A prepare method fills the board from a
 * fight check or an arena match and enters formation mode. reqBattle leaves that mode and asks for
 * the fight, saving the placement first unless the fight is local or the real-time arena's. The
 * server's answer becomes a record, with or without an outcome, and ends in replay, which rebuilds
 * the board and starts playing. The screen has to be in place before a board is prepared or an
 * answer is played.
 */
#include "client/model/battle/Battle.h"

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/arena/ArenaFightInfo.h"
#include "client/model/battle/BattleOutcome.h"
#include "client/model/battle/BattleReplay.h"
#include "client/model/battle/BattleScreen.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/battle/FightExit.h"
#include "client/model/battle/FightRequests.h"
#include "client/model/battle/PreviewCards.h"
#include "client/model/formation/BattleFormation.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "config/battle.pb.h"
#include "protocol/arena.pb.h"
#include "protocol/formation.pb.h"

namespace client {
namespace {

using CheckReply = proto::FightErrorBS2CS;

// A refusal without words of its own shows its enum name.
std::string bossRefusalText(CheckReply::Error word) {
  if (word == CheckReply::IS_IN_CD_TIME) return _tr("invalid_time");
  if (word == CheckReply::BOSS_IS_DEAD) return _tr("boss_is_killed");
  if (word == CheckReply::STAGE_CLOSE) return _tr("boss_is_close");
  return CheckReply::Error_Name(word);
}

// The sync goes to the keeper instead of being applied here, and travels with the outcome; a reply
// without one gets an empty HeldSync.
HeldSync holdSyncOf(const proto::FightResult& reply) {
  return reply.has_client_sync() ? SyncKeeper::Instance().hold(reply.client_sync()) : HeldSync();
}

// The inner pointer aims into the reply but shares ownership of the whole message, so the nested
// result lives as long as the pointer does.
BattleOutcome arenaOutcome(const std::shared_ptr<const proto::PVPArenaFightResultS2C>& reply, HeldSync sync) {
  return {proto::PVP_REAL_TIME, {reply, &reply->result()}, reply, std::move(sync)};
}

// Shares ownership in the same way, so the record survives the outcome, which is a local of the
// callers.
std::shared_ptr<const proto::NormalBattleResult> recordOf(const BattleOutcome& outcome) {
  return {outcome.reply, &outcome.reply->result()};
}

}  // namespace

Battle::Battle(Kind kind) : _kind(kind), _replay(std::make_unique<BattleReplay>(*this)) {
  // A backdrop registers for no server answers.
  if (kind == Kind::Backdrop) return;
  net().registMsgCallback(this, &Battle::onNormalBattleResult);
  net().registMsgCallback(this, &Battle::onServerBattleResult);
  net().registMsgCallback(this, &Battle::onFightCheckResult);
  net().registMsgCallback(this, &Battle::onSaveBattlePositionResult);
  net().registMsgCallback(this, &Battle::onSaveBattleFormationResultS2C);
  if (kind != Kind::LocalPlay) return;

  // The intro's dialogues are those of a stage of its own.
  Scenario& campaign = Scenario::Instance();
  campaign.setUnPassedLastStage(campaign.ensureStage(BattleConfig::LocalPlayStageId));
  _fightType = proto::PVE_NORMAL;
}

// Defined here because deleting the replay needs the complete BattleReplay type.
Battle::~Battle() = default;

// The replay stops before the screen that it drives is released. Afterwards _screen is empty, so
// no board may be shown any more.
void Battle::destory() {
  base::log::debug("To destory event loop");
  _replay->stop();
  _screen.reset();
  net().unregistAllCallback(this);
  if (getIsLocalPlay()) Scenario::Instance().setUnPassedLastStage(Scenario::Instance().getCurrentStage());
}

void Battle::setStage(std::shared_ptr<ScenarioStage> stage) {
  _stage = std::move(stage);
  if (_stage) useThemeOfStage(_stage->getStageId());
}

// An empty check prepares the last one again; if none was ever kept, nothing changes.
void Battle::prepareBattle(fight::Check check) {
  if (check) _check = std::move(check);
  if (!_check) return;
  const auto& info = _check->info();
  _isFormationMode = true;
  _isPlayingReview = false;
  _fightType = info.fighttype();
  _selfIsAttacker = true;

  // Clearing comes before everything that fills the board, and showBoard comes last so that the
  // views are built from the finished state.
  clearForPreview();
  useThemeOfStage(info.mapid());
  for (const auto& field : info.fields()) setTerrain(field.index(), field.type());
  preview::addEnemies(*this, info);
  preview::setupSelfCards(*this, _fightType, _selfIsAttacker);
  showBoard();
}

void Battle::prepareArenaBattle(const proto::PVPArenaSearchResultS2C& match) {
  const auto& map = match.target().map();
  _isFormationMode = true;
  _fightType = map.fighttype();
  // The sides are opposite: a target that attacks makes the player the defender.
  _selfIsAttacker = !match.target().isattacker();

  clearForPreview(map.level());
  useThemeOfStage(map.map());
  if (const auto* terrain = AllConfig::territory().find(map.map())) {
    for (const auto& entry : terrain->territory()) {
      // An entry gives a field's index and then its terrain type; shorter ones are skipped, as the
      // second read would be out of range.
      if (entry.array_size() >= 2) setTerrain(entry.array(0), entry.array(1));
    }
  }
  preview::setupSelfCards(*this, _fightType, _selfIsAttacker);
  if (_fightType == proto::PVP_REAL_TIME) reportArenaCards(*this);
  showBoard();
  _screen->showArenaCloud(_selfIsAttacker);
}

void Battle::updateArenaTargetPlayer(const proto::PVPArenaTarget& target) {
  ArenaFightInfo::Cards cards;
  for (const auto& entry : target.cards().card_pos()) {
    // A position for which no card can be made is left out.
    if (const auto card = preview::makeCard(entry.config())) {
      card->setIsMySide(target.isattacker());
      cards.push_back(card);
    }
  }
  ArenaPlayer opponent(target.base());
  // Set separately, as the arena record does not fill it.
  opponent.setIsAttacker(target.isattacker());
  _screen->updateAreaView({std::move(opponent), std::move(cards)}, _selfIsAttacker);
}

// A replay must not outlive the views that it drives.
void Battle::showBoard() {
  _replay->stop();
  _screen->resetView();
  _screen->setupView(*this);
}

void Battle::reqBattle() {
  // Cleared before the save goes out, because in formation mode its answer would only show a toast
  // and the fight would not be requested.
  _isFormationMode = false;
  if (getIsLocalFight() || _fightType == proto::PVP_REAL_TIME)
    reqSeverBattle();
  else
    reqSaveBattleFormation();
}

// The fight request follows the answer to the save. The tower's formation gets no answer.
void Battle::reqSaveBattleFormation() {
  makeSureCardsPos();
  _awaitsSave = _fightType != proto::PVE_BABLE;
  // The tower requests its fight here, ahead of the save, since no answer will come to trigger it.
  if (!_awaitsSave) reqSeverBattle();
  savePlacement(*this, _fightType);
}

void Battle::reqSeverBattle() {
  if (getIsLocalFight())
    net().send(proto::DebugGetSingleFightResult());
  else
    sendFightRequest(*this);
}

void Battle::onSaveBattleFormationResultS2C(const proto::SaveBattleFormationResultS2C& reply) {
  if (!_isFormationMode) {
    // The request carries the placement itself, so a failed save does not stop the fight. When the countdown
    // has overtaken a save of the editor's, two answers arrive for the one fight.
    if (std::exchange(_awaitsSave, false)) reqSeverBattle();
    return;
  }
  if (reply.error() == reply.NO_ERROR_CODE) return prompts().toast(_tr("save_battle_formation_success"));
  prompts().toast(_tr("save_battle_formation_fail") + "(" + reply.Error_Name(reply.error()) + ")");
}

void Battle::onSaveBattlePositionResult(const proto::SaveBattlePositionResult& reply) {
  // Only a successful save has its sync applied, but the fight is requested either way.
  if (reply.state() == reply.Ok) package().parseClientSyncMsg(reply.client_sync());
  reqSeverBattle();
}

// The other modes' refusals are their own models' business.
void Battle::onFightCheckResult(const CheckReply& reply) {
  if (reply.error() == CheckReply::NO_ERROR_CODE || !isCheckOf(reply, proto::PVE_BOSS)) return;
  prompts().toast(bossRefusalText(reply.error()), Prompts::Place::Low);
  // A boss still in its cooldown keeps the player here; any other refusal leaves the fight.
  if (reply.error() != CheckReply::IS_IN_CD_TIME) leaveFight(proto::PVE_BOSS);
}

void Battle::onNormalBattleResult(const proto::NormalBattleResult& record) {
  // The replay outlasts this callback, so the record is turned into one with shared ownership.
  onBattleResult(fight::keep(record));
}

void Battle::onBattleResult(std::shared_ptr<const proto::NormalBattleResult> record) {
  // Without an outcome no result sheet is prepared.
  replay(std::move(record), nullptr);
}

void Battle::onServerBattleResult(const proto::FightResult& reply) {
  // The arena's result comes inside the arena's own answer, which has what its sheet shows.
  if (_fightType == proto::PVP_REAL_TIME)
    return base::log::warning("A bare fight result in the arena is ignored");
  const BattleOutcome outcome{_fightType, fight::keep(reply), nullptr, holdSyncOf(reply)};
  replay(recordOf(outcome), &outcome);
}

void Battle::onArenaBattleResult(const proto::PVPArenaFightResultS2C& reply) {
  const BattleOutcome outcome = arenaOutcome(fight::keep(reply), holdSyncOf(reply.result()));
  replay(recordOf(outcome), &outcome);
  _screen->playArenaViewLeave();
}

// A forfeit has no record to play, so the result sheet is filled and shown at once.
void Battle::showArenaForfeit(const fight::ArenaForfeit& forfeit) {
  _replay->stop();
  _fightType = proto::PVP_REAL_TIME;
  _screen->hideArenaView();
  _screen->prepareBattleResultView(arenaOutcome(forfeit.result, forfeit.sync));
  _screen->showResult(true);
}

// The outcome may be null and is read only during the call. The record is moved into the replay
// last, since accept still reads it.
void Battle::replay(std::shared_ptr<const proto::NormalBattleResult> record, const BattleOutcome* outcome) {
  if (_fightType == proto::PVE_BABLE) {
    // A friend's card is lent for one fight.
    std::erase_if(BattleFormation::Instance().getCardsFormationByBattleIndex(proto::BATTLE_INDEX_BABLE),
                  [](const FormationEntry& entry) { return entry.ownerType == CardOwnerType::Friend; });
  }
  _isFinish = false;
  accept(*record);
  showBoard();
  _screen->onBeginBattle();
  // Local fights and reviews go without a result sheet, even when an outcome is given.
  if (outcome && !getIsLocalFight() && !_isPlayingReview) _screen->prepareBattleResultView(*outcome);
  _replay->start(std::move(record));
}

}  // namespace client
