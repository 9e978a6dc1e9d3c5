/*
 * Keeps the player's ladder state and turns each server reply into a change of it, then has the
 * screen redraw. A challenge runs through several replies: aimAt notes the opponent in _targetId,
 * checkFight asks for permission, an accepted check opens the battle, and the fight request sends
 * the same id. Paying for a cooldown or a try can come first and leads into the same check.
 * updateSelf runs before anything that reads the player's rank or cooldown.
 */
#include "client/model/rank_match/PvpRankMatch.h"

#include <algorithm>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "config/rank_match.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/home.pb.h"

namespace client {

namespace {

constexpr int kTopRanksShown = 3;
constexpr size_t kTargetsOffered = 3;

}  // namespace

// A cooldown has been cleared, or a try bought.
template <class Reply>
void PvpRankMatch::onPaid(const Reply& reply) {
  // A refused payment stops here, so no gains are applied and no fight check follows.
  if (reply.error() != proto::RankMatchError::NO_ERROR_CODE) return;
  updateSelf(reply.base());
  package().parseClientSyncMsg(reply.client());
  updateView();
  // The id was noted before the payment was sent. Without an opponent it is empty, and the payment
  // ends with the redraw.
  if (_targetId) checkFight();
}

PvpRankMatch::PvpRankMatch()
    : _query(this, &PvpRankMatch::onQueryResult),
      _search(this, &PvpRankMatch::onSearchResult),
      _fightCheck(this, &PvpRankMatch::onFightCheckResult),
      _fight(this, &PvpRankMatch::onFightResult),
      _clearCooldown(this, &PvpRankMatch::onPaid<proto::PVPRankMatchClearCDResultS2C>),
      _buyCount(this, &PvpRankMatch::onPaid<proto::PVPRankMatchBuyCountResultS2C>) {
  // This push comes unasked, so it is registered with the net instead of being tied to a Request.
  net().registMsgCallback(this, &PvpRankMatch::onSync);
}

void PvpRankMatch::init() {
  reqPVPRankMatchQueryC2S();
  reqPVPRankMatchSearchC2S();
  reqRankInformation();
}

void PvpRankMatch::reqPVPRankMatchQueryC2S() { _query.send(proto::PVPRankMatchQueryC2S()); }

void PvpRankMatch::onQueryResult(const proto::PVPRankMatchQueryResultS2C& reply) {
  // From now on onFightResult may append its report, since there is a full list to append to.
  _hasInited = _hasReportList = true;
  updateSelf(reply.self());
  // Replaces the whole list, so reports appended earlier do not show up twice.
  _reports = std::vector<RankMatchReport>(reply.reports().begin(), reply.reports().end());
  updateView();
}

void PvpRankMatch::reqPVPRankMatchSearchC2S(bool showSpinner) {
  _search.send(proto::PVPRankMatchSearchC2S(), showSpinner ? RequestWait::Spinner : RequestWait::None);
}

// Also called by onFightResult with the opponents that come in a fight's reply. An empty list
// still counts as an answer.
void PvpRankMatch::onSearchResult(const proto::PVPRankMatchSearchResultS2C& reply) {
  _hasTargetList = true;
  _targetPlayers = std::vector<RankMatchPlayer>(reply.targets().begin(), reply.targets().end());
  updateView();
}

void PvpRankMatch::reqRankInformation() { net().send(proto::RankInformationQueryC2S()); }

void PvpRankMatch::reqPVPRankMatchFightCheckC2S(const RankMatchPlayer& opponent) {
  // aimAt copies the id, so the opponent may be an element of _targetPlayers that a later search
  // replaces.
  aimAt(&opponent);
  checkFight();
}

void PvpRankMatch::checkFight() {
  proto::PVPRankMatchFightCheckC2S request;
  // value() throws when no target is set. Callers therefore aim first or test _targetId.
  request.set_target(_targetId.value());
  _fightCheck.send(request);
}

// An accepted check keeps _targetId, because the fight request still needs it. A refusal of this
// mode's check forgets it, and a reply that belongs to another mode leaves it alone.
void PvpRankMatch::onFightCheckResult(const proto::FightErrorBS2CS& reply) {
  if (isCheckAccepted(reply, proto::PVP_RANK_MATCH))
    navigator().go(route::Battle{fight::RankMatch{fight::keep(reply)}});
  else if (isCheckOf(reply, proto::PVP_RANK_MATCH))
    _targetId.reset();
}

void PvpRankMatch::reqPVPRankMatchFightReqC2S(const proto::CardPositions& cards) {
  proto::PVPRankMatchFightReqC2S request;
  if (_targetId) request.set_target(*_targetId);
  *request.mutable_cards() = cards;
  _fight.send(request);
}

void PvpRankMatch::onFightResult(const proto::PVPRankMatchFightResultS2C& reply) {
  _targetId.reset();
  updateSelf(reply.self());
  // A reply without a report leaves no report of this fight, and the sheet must not read the one before.
  _lastFight.reset();
  // Set before onSearchResult below, whose redraw may already read the report.
  if (reply.has_report()) _lastFight.emplace(reply.report());
  // Before the list has been loaded nothing is appended; the query's answer brings the whole list.
  if (reply.has_report() && _hasReportList) _reports.emplace_back(reply.report());
  onSearchResult(reply.target());
  // Comes after updateSelf, so the test sees the rank that this fight led to.
  refreshTopRanksIfAmongThem();
}

void PvpRankMatch::reqPVPRankMatchClearCDC2S(const RankMatchPlayer* opponent) {
  aimAt(opponent);
  _clearCooldown.send(proto::PVPRankMatchClearCDC2S());
}

void PvpRankMatch::reqPVPRankMatchBuyCountC2S(const RankMatchPlayer* opponent) {
  aimAt(opponent);
  _buyCount.send(proto::PVPRankMatchBuyCountC2S());
}

void PvpRankMatch::onSync(const proto::PVPRankMatchSyncS2C& push) {
  updateSelf(push.self());
  for (const auto& report : push.report()) {
    // A push may come before the query's answer, which then replaces what was gathered here.
    _hasReportList = true;
    _reports.emplace_back(report);
  }
  refreshTopRanksIfAmongThem();
  // Refills an offer of fewer than three opponents without a spinner, as the player did not ask
  // for it. Until a first list has arrived, no refill is sent.
  if (_hasTargetList && _targetPlayers.size() < kTargetsOffered) reqPVPRankMatchSearchC2S(false);
}

// Without a known player or an earlier fight there is nothing to wait for. With a last fight at
// 1000 and a fight_cd of 600 the end is 1600: at server time 1300 this gives 300, and at 1700 the
// -100 is raised to 0.
int64_t PvpRankMatch::getCooldownLeft() const {
  if (!_selfPlayer || _selfPlayer->getLastFightTime() <= 0) return 0;
  const int64_t end = _selfPlayer->getLastFightTime() + AllConfig::rank_match().at(1).fight_cd();
  return std::max<int64_t>(Clock::Instance().DiffWithServerTime(end), 0);
}

void PvpRankMatch::aimAt(const RankMatchPlayer* opponent) {
  _targetId = opponent ? std::optional(opponent->getId()) : std::nullopt;
}

void PvpRankMatch::updateSelf(const proto::PVPRankMatchPlayer& record) {
  // emplace builds a new player, and RankMatchPlayer ignores a record without base. Without this
  // test such a record would replace the known player with a blank one of rank 0.
  if (record.has_base()) _selfPlayer.emplace(record);
}

// A change among the first three places alters the ranks on show, so they are asked for again.
void PvpRankMatch::refreshTopRanksIfAmongThem() {
  if (_selfPlayer && _selfPlayer->getRank() <= kTopRanksShown) reqRankInformation();
}

void PvpRankMatch::updateView() {
  if (_view) _view->updateView();
}

}  // namespace client
