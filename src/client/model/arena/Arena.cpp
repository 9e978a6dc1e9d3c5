/*
 * Sends the arena's requests and passes replies and pushes on to the view, the delegate or the
 * battle on the screen. Queries, searches and bought chances go through Request members, while
 * line-ups and fights go straight to net() and are answered in the callbacks that the constructor
 * registers. Data from a query or a search is stored by updateSelfPVPArenaData; a bought chance
 * touches the player's record alone. Fight results are routed by their type and by whether an
 * arena fight is shown.
 */
#include "client/model/arena/Arena.h"

#include "base/Log.h"
#include "client/common/Clock.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Requests.h"
#include "client/model/Routes.h"
#include "client/model/ServerError.h"
#include "client/model/battle/FightCheck.h"
#include "client/model/battle/ShownBattle.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/arena.pb.h"

namespace client {

namespace {

using proto::ArenaError;

std::vector<ArenaPlayer> playersOf(const auto& records) {
  return std::vector<ArenaPlayer>(records.begin(), records.end());
}

// Null unless the battle on the screen is an arena fight.
ShownBattle* shownArenaBattle() {
  // A battle of another kind counts as none, so that arena messages do not reach it.
  auto* battle = ShownBattle::find();
  return battle && battle->getFightType() == proto::PVP_REAL_TIME ? battle : nullptr;
}

void showForfeit(const proto::PVPArenaFightResultS2C& reply) {
  fight::ArenaForfeit forfeit{fight::keep(reply), {}};
  // A win's sync is not applied here: SyncKeeper holds it, and what hold() returns travels with
  // the forfeit into the battle.
  if (isWin(reply.result())) forfeit.sync = SyncKeeper::Instance().hold(reply.result().client_sync());
  if (auto* battle = shownArenaBattle())
    battle->start(forfeit);
  else
    navigator().go(route::Battle{forfeit});
}

}  // namespace

Arena::Arena()
    : _query(this, &Arena::onQueryResult),
      // A search runs on behind the screen's own searching line; only a cancellation waits.
      _search(this, &Arena::onSearchResult, Request<proto::PVPArenaSearchResultS2C>::Wait::None),
      _buyChance(this, &Arena::onBuyChanceResult) {
  net().registMsgCallback(this, &Arena::onChangeCardResult);
  net().registMsgCallback(this, &Arena::onTargetChangeCard);
  net().registMsgCallback(this, &Arena::onPVPArenaFightResultS2C);
  net().registMsgCallback(this, &Arena::onPVPArenaStateS2C);
  net().registMsgCallback(this, &Arena::onRank);
}

// The server's state and the last tier rankings stay, as they describe the arena and not the
// player.
void Arena::reset() {
  _selfPlayer.reset();
  _selfRankNum = 0;
  _rankList.clear();
  _isSearching = false;
}

ArenaTime Arena::getLeftTime() const {
  return _schedule.leftTime(Clock::Instance().getCurServerTimeAsTable());
}

int Arena::getRecentValidDayOffset() const {
  return _schedule.dayOffset(Clock::Instance().getCurServerTimeAsTable());
}

Gate Arena::CanOpenCheck() const { return gameData().checkSystemOpenCondition(Feature::Arena, false); }

void Arena::reqPVPArenaQueryC2S() { _query.send(proto::PVPArenaQueryC2S()); }

void Arena::onQueryResult(const proto::PVPArenaQueryResultS2C& reply) {
  if (reply.error() == ArenaError::NO_ERROR_CODE) return updateSelfPVPArenaData(reply.data());
  const auto& word = ArenaError::Word_Name(reply.error());
  base::log::info("arena query refused: {}",
                  ServerError::GetOrShowDescrible(word, false, ServerError::Type::ARENA).text);
}

void Arena::updateSelfPVPArenaData(const proto::PVPArenaData& data) {
  // Data without a base keeps the record already held. If there is none yet, base() yields the
  // default message, so a record exists after the first update in either case.
  if (data.has_base() || !_selfPlayer) _selfPlayer.emplace(data.base());
  // Unlike the record, the list is replaced each time, so data without one empties it.
  _rankList = playersOf(data.ranklist());
  _selfRankNum = data.rankno();
  updateView();
  engine::notifications().post(ArenaConfig::UPDATE_EVENT);
}

void Arena::reqPVPArenaSearchC2S(bool cancel) {
  // Set when the request goes out, so getIsSearching() is true while the search is pending;
  // onSearchResult clears it.
  _isSearching = !cancel;
  proto::PVPArenaSearchC2S request;
  request.set_cancel(cancel);
  using Wait = Request<proto::PVPArenaSearchResultS2C>::Wait;
  _search.send(request, cancel ? Wait::Spinner : Wait::None);
}

void Arena::onSearchResult(const proto::PVPArenaSearchResultS2C& reply) {
  _isSearching = false;
  // An error and a confirmed cancellation end alike: the view is told to drop its search, and no
  // battle is entered.
  if (reply.error() != ArenaError::NO_ERROR_CODE || reply.cancel()) {
    if (_view) _view->cancleSearch();
    return;
  }
  // Stored before the delegate is called, so the battle is entered with the player's data up to
  // date.
  if (reply.has_self()) updateSelfPVPArenaData(reply.self());
  if (_delegate) _delegate->enterArenaBattle({fight::keep(reply)});
}

void Arena::dropConnection() {
  _isSearching = false;
  // Once the connection goes, the search's reply cannot be counted on, so the waiting ends first.
  _search.stopWaiting();
  net().sendAction(NetAction::REQ_DISCONNECT);
}

void Arena::reqPVPArenaBuyChanceC2S(int64_t cost) {
  proto::PVPArenaBuyChanceC2S request;
  request.set_cost(cost);
  _buyChance.send(request);
}

// The arena offers the recharge page even where other screens only say that gold is short.
void Arena::buySearch(int64_t price) {
  // Gold equal to the price is enough: at a price of 50, 50 sends the request and 49 brings the
  // offer.
  if (player().getMoney() < price) return gameData().offerRecharge();
  reqPVPArenaBuyChanceC2S(price);
}

void Arena::onBuyChanceResult(const proto::PVPArenaBuyChanceResultS2C& reply) {
  if (reply.error() != ArenaError::NO_ERROR_CODE)
    return prompts().toast(_tran(ArenaError::Word_Name(reply.error())));
  // As in updateSelfPVPArenaData, a reply without a base does not overwrite a record already held.
  if (reply.has_base() || !_selfPlayer) _selfPlayer.emplace(reply.base());
  package().parseClientSyncMsg(reply.client());
  // Redrawn last, when both the record and the bag have changed.
  updateView();
}

void Arena::reqPVPArenaChangeCardC2S(const proto::CardPositions& cards) {
  proto::PVPArenaChangeCardC2S request;
  *request.mutable_cards() = cards;
  // Sent without a Request, so no reply is waited for; onChangeCardResult merely logs it.
  net().send(request);
}

void Arena::onChangeCardResult(const proto::PVPArenaChangeCardResultS2C& reply) {
  base::log::debug("arena line-up: {}", ArenaError::Word_Name(reply.error()));
}

void Arena::onTargetChangeCard(const proto::PVPArenaTargetChangeCardS2C& push) {
  // With no arena fight on the screen the change is dropped.
  if (auto* battle = shownArenaBattle()) battle->updateArenaTargetPlayer(push.target());
}

void Arena::reqPVPArenaFightReqC2S(const proto::CardPositions& cards) {
  proto::PVPArenaFightReqC2S request;
  *request.mutable_cards() = cards;
  net().send(request);
}

void Arena::onPVPArenaFightResultS2C(const proto::PVPArenaFightResultS2C& reply) {
  // Comes before the branches, so that a result of a type ignored below still ends the loading
  // display.
  prompts().hideLoading();
  if (reply.type() == proto::PVPArenaFightResultS2C::FIGHT_DISCONNECT) return showForfeit(reply);
  if (reply.type() != proto::PVPArenaFightResultS2C::FIGHT_NORMAL) return;
  if (auto* battle = shownArenaBattle()) return battle->onArenaBattleResult(reply);
  // Off the battle screen the fight is not replayed, but what a win brought still reaches the bag.
  if (isWin(reply.result())) package().parseClientSyncMsg(reply.result().client_sync());
}

void Arena::onPVPArenaStateS2C(const proto::PVPArenaStateS2C& push) {
  using Push = proto::PVPArenaStateS2C;
  // Any state other than ARENA_OPEN is stored as closed, while the return home below needs
  // ARENA_CLOSE itself.
  _serverState = push.state() == Push::ARENA_OPEN ? ArenaState::ARENA_OPEN : ArenaState::ARENA_CLOSE;
  const auto* battle = shownArenaBattle();
  // A player whose arena fight has not begun is sent home; a fight under way stays on the screen.
  if (push.state() == Push::ARENA_CLOSE && battle && !battle->getIsStartBattle())
    navigator().go(route::Home{});
  updateView();
  engine::notifications().post(ArenaConfig::UPDATE_EVENT);
}

void Arena::onRank(const proto::PVPArenaRankS2C& push) {
  // Each push replaces the former tiers instead of adding to them.
  _lastRankLists.clear();
  for (const auto& tier : push.ranks())
    _lastRankLists.push_back({tier.rankid(), playersOf(tier.rank_data())});
  updateView();
}

void Arena::updateView() {
  // The view is held weakly and messages can arrive with no arena screen about, hence the check.
  if (_view) _view->updateView();
}

}  // namespace client
