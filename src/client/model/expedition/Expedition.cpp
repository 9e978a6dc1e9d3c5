/*
 * Keeps the player's expedition data and runs the raid from the search for a target to the
 * settlement of the fight. A full query replaces the data, and later pushes and replies change it
 * through parsePvpDataSyncCommon. A raid goes from reSearchPvpTarget through checkPVPFight to the
 * delegate, which starts the battle; the result comes back through onFightResult. The data is kept
 * up to date without a delegate, which is only told to redraw.
 */
#include "client/model/expedition/Expedition.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/common/DailyClaim.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/battle/ShownBattle.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "config/expedition.pb.h"
#include "engine/core/Scheduler.h"
#include "protocol/battle.pb.h"

namespace client {

namespace {

using Check = proto::FightErrorBS2CS;
using Common = proto::PVPDataSyncCommon;

constexpr int kAttackWindowSeconds = 30;
// The tiers of the day's score among the score awards.
constexpr int kDailyScoreType = 1;
constexpr int kBottomMenuEntry = 2;
// As long as the scene waits for an answer before it gives up.
constexpr double kSpinnerTimeoutSeconds = 15;

template <class Record, class Wire>
std::vector<Record> listOf(const Wire& records) {
  return std::vector<Record>(records.begin(), records.end());
}

// An update or a removal concerns the first entry with the same key.
template <class Record, class Key>
void applyChange(std::vector<Record>& list, Common::Op op, const Record& record, Key key) {
  if (op == Common::OP_ADD) return list.push_back(record);
  const auto found = std::ranges::find(list, std::invoke(key, record), key);
  // A change for an unknown key is dropped, not added.
  if (found == list.end()) return;
  if (op == Common::OP_UPDATE) *found = record;
  if (op == Common::OP_REMOVE) list.erase(found);
}

// Keeps a missing value apart from a 0 that was sent.
template <class Message>
std::optional<int> keepAwardOf(const Message& message) {
  return message.has_keepaward() ? std::optional(message.keepaward()) : std::nullopt;
}

void showRefusal(Check::Error error) {
  switch (error) {
    case Check::NEED_MORE_TOKEN: return prompts().toast(_tr("need_more_token"));
    case Check::NOT_RANK_TARGET: return prompts().toast(_tr("not_rank_target"));
    case Check::PVP_TARGET_PROTECT: return prompts().toast(_tr("pvp_target_protect"));
    // NOT_FOUND_PVP_TARGET also ends here, as onFightCheckResult has toasted it already.
    default: base::log::info("raid refused: {}", Check::Error_Name(error));
  }
}

}  // namespace

Expedition::Expedition()
    : _query(this, &Expedition::onQueryDataResult, Request<proto::PVPQueryDataResultS2C>::Wait::None),
      _search(this, &Expedition::onQueryTargetResult),
      // Every mode hears every fight check's answer; the raid waits for its own.
      _fightCheck(this, &Expedition::onFightCheckResult, RequestWait::Spinner,
                  [](const Check& reply) { return isCheckOf(reply, proto::PVP_NORMAL); }),
      _award(this, &Expedition::onAwardResult, Request<proto::PVPAwardResultS2C>::Wait::None),
      _ranks(this, &Expedition::onQueryRankResult, Request<proto::PVPQueryRankResultS2C>::Wait::None) {
  // Neither message has a Request member here, so they are registered with the net directly.
  net().registMsgCallback(this, &Expedition::onFightResult);
  net().registMsgCallback(this, &Expedition::onCalculateResult);
}

// Without `force` the query is skipped once a reply has arrived. Until then each call sends
// another.
void Expedition::reqPVPQueryDataC2S(bool force) {
  if (force || !_hasQueried) _query.send(proto::PVPQueryDataC2S());
}

void Expedition::onQueryDataResult(const proto::PVPQueryDataResultS2C& reply) {
  const auto& data = reply.selfdata();
  replaceSelf(data.base());
  _enemys = listOf<PVPBaseData>(data.enemys());
  _reports = listOf<BattleReport>(data.reports());
  _awards = listOf<Award>(data.awards());
  _target.emplace(data.target());
  _keepAward = keepAwardOf(data);
  _heroRanks = listOf<PVPBaseData>(reply.herorank());
  _popularityRanks = listOf<PVPBaseData>(reply.popularityrank());
  _keepWinRanks = listOf<PVPBaseData>(reply.keepwinrank());
  _seasonChangeTime = data.season();
  updateView();
  _hasQueried = true;
}

void Expedition::replaceSelf(const proto::PlayerPVPBaseInfo& record) {
  // Must be read before the emplace below, after which there is always a record.
  const bool hadRecord = _self.has_value();
  // The flags and the attack report belong to the former player, so they go when the id changes.
  if (hadRecord && _self->getPlayerId() != record.player()) {
    _hasNewReport = _isRankChanged = false;
    _attackReport.reset();
  }
  // A record that replaces another starts from its own rank; the very first has no rank to rise from, so
  // the first change after it only sets one.
  _self.emplace(record);
  if (hadRecord) _self->setLastRank(record.rank());
}

void Expedition::updateSelf(const proto::PlayerPVPBaseInfo& record) {
  if (!_self) return replaceSelf(record);
  _self->update(record);
  const auto lastRank = _self->getLastRank();
  // With a last rank of 3, a record of rank 5 raises the flag and leaves 3 in place, so that the
  // change can still be shown from 3 to 5 until acknowledgeRankChange moves it up. An equal or
  // lower rank is taken over at once, without raising the flag.
  if (lastRank && record.rank() > *lastRank)
    _isRankChanged = true;
  else
    _self->setLastRank(record.rank());
}

void Expedition::acknowledgeRankChange() {
  if (_self) _self->setLastRank(_self->getRank());
  _isRankChanged = false;
}

void Expedition::parsePvpDataSyncCommon(const Common& common) {
  if (common.has_base()) updateSelf(common.base());
  for (const auto& change : common.enemys()) {
    applyChange(_enemys, change.op(), PVPBaseData(change.base()), &PVPBaseData::getPlayerId);
  }
  // Reports are only ever added here; updates and removals of them are ignored.
  for (const auto& change : common.reports()) {
    if (change.op() == Common::OP_ADD) addReport(change.report());
  }
  for (const auto& change : common.awards()) applyChange(_awards, change.op(), change.award(), &Award::rank);
  // A sync without this field clears the value held.
  _keepAward = keepAwardOf(common);
  updateView();
}

void Expedition::addReport(const proto::PVPReport& report) {
  _reports.emplace_back(report);
  // A fight the player started becomes the attack report. Any other counts as news and marks the
  // bottom menu.
  if (report.attacker().player() == player().getId()) {
    _attackReport = _reports.back();
  } else {
    _hasNewReport = true;
    prompts().updateBottomTip(kBottomMenuEntry);
  }
}

void Expedition::onCalculateResult(const proto::PVPCalculateResultS2C& push) {
  base::log::debug("expedition settlement {}", push.id());
  parsePvpDataSyncCommon(push.common());
}

void Expedition::reqRanks() { _ranks.send(proto::PVPQueryRankC2S()); }

// The popularity ranks stay as the last full query left them, and the delegate is not told to
// redraw.
void Expedition::onQueryRankResult(const proto::PVPQueryRankResultS2C& reply) {
  _keepWinRanks = listOf<PVPBaseData>(reply.keepwinrank());
  _heroRanks = listOf<PVPBaseData>(reply.rank());
}

void Expedition::reSearchPvpTarget() {
  _search.send(proto::PVPQueryTargetC2S());
  _searchWait.cancel();
  // The timer does nothing when it fires. A new search replaces it and the reply cancels it, so it
  // is pending only while an answer is still awaited.
  _searchWait = engine::scheduler().after(kSpinnerTimeoutSeconds, {this, [](double) {}});
}

void Expedition::onQueryTargetResult(const proto::PVPQueryTargetResultS2C& reply) {
  using Reply = proto::PVPQueryTargetResultS2C;
  // Comes before the checks, so that a refused search ends the wait too.
  _searchWait.cancel();
  if (reply.result() == Reply::TR_NEED_MORE_TOKEN) {
    return prompts().toast(_tr("need_more_token"), Prompts::Place::Bottom);
  }
  if (reply.result() != Reply::TR_NO_ERROR) return base::log::info("no raid target was found");

  const auto& target = reply.target();
  package().parseClientSyncMsg(reply.client());
  // The plunder is set on the new target, as emplace returns it. Coins of 400 and 100 from the two
  // sources are given as 500.
  _target.emplace(target).setPlunder(target.coin() + target.minecoin(), target.talent_point());
  updateView(true);
  startTimeCountDown(kAttackWindowSeconds);
}

void Expedition::startTimeCountDown(int seconds) {
  // Stops a running countdown first, or two timers would both take seconds off.
  stopTimeCountDown();
  _leftTime = seconds;
  _countdown = engine::scheduler().every(1, {this, [this](double) {
                                               // From 30, the thirtieth tick reaches 0 and cancels
                                               // the timer from within its own callback.
                                               if (--_leftTime <= 0) stopTimeCountDown();
                                             }});
}

void Expedition::stopTimeCountDown() {
  _leftTime = 0;
  _countdown.cancel();
}

void Expedition::checkPVPFight(std::optional<int64_t> target, ExpeditionConfig::ChallengeType type) {
  // Remembered for onFightCheckResult, which passes it on to the battle.
  _isChallenge = type == ExpeditionConfig::challengeTypeRank;
  // What the previous fight left, here and in the shown battle, is cleared before the new check
  // goes out.
  _stopKeepWin = 0;
  if (auto* battle = ShownBattle::find()) battle->setRaidSync({});
  proto::PVPFightCheckC2S request;
  // Without an explicit target the one last found is used, and 0 when there is none.
  request.set_target(target.value_or(_target ? _target->getPlayerId() : 0));
  request.set_target_type(static_cast<int>(type));
  _fightCheck.send(request);
}

void Expedition::onFightCheckResult(const Check& reply) {
  const bool isChallenge = std::exchange(_isChallenge, false);
  if (reply.error() == Check::NOT_FOUND_PVP_TARGET) prompts().toast(_tr("not_found_pvp_target"));
  // The handler hears the answers of other modes as well, and only a raid's may go on to start a
  // battle.
  if (!isCheckOf(reply, proto::PVP_NORMAL)) return;
  if (reply.error() != Check::NO_ERROR_CODE) return showRefusal(reply.error());
  if (_delegate) _delegate->startPvpBattle({fight::keep(reply), isChallenge});
}

void Expedition::onFightResult(const proto::PVPFightResultS2C& reply) {
  // The expedition's own data is applied at once, even while a battle is still shown.
  parsePvpDataSyncCommon(reply.common());
  _stopKeepWin = reply.stopkeepwin();
  // The player's sync is handed to the shown battle to hold, and read back through
  // getFightResultClientSync. With no battle shown nothing could hold it, so it is applied
  // directly.
  if (reply.has_client()) {
    if (auto* battle = ShownBattle::find())
      battle->setRaidSync(SyncKeeper::Instance().hold(reply.client()));
    else
      package().parseClientSyncMsg(reply.client());
  }
  // The sync above does not carry the rank lists, so they are asked for again.
  reqRanks();
}

HeldSync Expedition::getFightResultClientSync() const {
  const auto* battle = ShownBattle::find();
  return battle ? battle->getRaidSync() : HeldSync();
}

Expedition::DailyAward Expedition::checkHasAward() const {
  if (!_self) return {};
  // The rank is filled in even when there is no award to claim.
  return {isPastMidnightSince(_self->getAwardTime()) && _self->getScore() > 0, _self->getRank()};
}

// Both ends of a tier's range count as inside it. A score outside every daily tier gives an empty
// result.
Expedition::ScoreTier Expedition::scoreTierOf(int score) {
  const auto* row = AllConfig::pvpscorebonus().findIf([score](const cfg::PvpScoreBonusConfig& each) {
    return each.type() == kDailyScoreType && each.score_min() <= score && score <= each.score_max();
  });
  if (!row) return {};
  return {row->id(), getItemsWithDropsArray(row->drops())};
}

std::optional<Expedition::NextScoreTier> Expedition::nextScoreTier(const ScoreTier& tier) {
  // Relies on the daily tiers having consecutive ids. The type check stops the step from the last
  // of them into awards of another kind.
  const auto* row = AllConfig::pvpscorebonus().find(tier.id + 1);
  if (!row || row->type() != kDailyScoreType) return std::nullopt;
  ScoreTier next = scoreTierOf(row->score_min());
  // Looked up before the return, which moves `next` away.
  const auto* reached = AllConfig::pvpscorebonus().find(next.id);
  return NextScoreTier{std::move(next), reached ? reached->score_min() : row->score_min()};
}

void Expedition::reqPVPAwardC2S() {
  proto::PVPAwardC2S request;
  request.set_type(proto::PVPAwardC2S::DAY_WIN_AWARD);
  _award.send(request);
}

void Expedition::onAwardResult(const proto::PVPAwardResultS2C& reply) {
  if (reply.error() == proto::PVPAwardResultS2C::NO_ERROR_CODE) {
    // The gains are taken from the sync before it is applied, while the package still holds the
    // old state.
    prompts().floatGains(package().getGainedItemsExt(reply.client()));
    package().parseClientSyncMsg(reply.client());
    // This redraws as well, so success needs no updateView of its own.
    parsePvpDataSyncCommon(reply.common());
  } else if (_delegate) {
    updateView();
    prompts().toast(_tr("get_award_faild"));
  }
}

void Expedition::updateView(bool showSearch) {
  if (_delegate) _delegate->updateView(showSearch);
}

}  // namespace client
