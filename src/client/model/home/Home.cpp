/*
 * Sends the requests for the rankings, for praising the top recharger and for claiming the bonus,
 * and works out what the top recharger's bonus is worth. The praise and claim replies share one
 * handler, which keeps the items gained from the latest reply in _gained.
 */
#include "client/model/home/Home.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Rankings.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "protocol/home.pb.h"

namespace client {

// The ranking request has an empty reply handler, so this class does nothing with that answer.
Home::Home()
    : _rankings(
          this, [](const proto::RankInformationS2C&) {}, Request<proto::RankInformationS2C>::Wait::None),
      _praise(this, &Home::onPraiseReply<PraiseReply>),
      _claimBonus(this, &Home::onPraiseReply<BonusReply>) {
  // The signal carries no data; the record itself is stored by initRechargeTopInfo.
  net().registMsgCallback<proto::RechargeMaxInfo>(this, [this] { _topRechargerArrived.emit(); });
}

void Home::queryRankings() { _rankings.send(proto::RankInformationQueryC2S()); }

void Home::praiseTopRecharger() { _praise.send(proto::ReqGiveLike()); }

void Home::claimPraiseBonus() { _claimBonus.send(proto::ReqGetLikeAward()); }

void Home::stopWaitingForPraise() {
  _praise.stopWaiting();
  _claimBonus.stopWaiting();
}

template <class Reply>
void Home::onPraiseReply(const Reply& reply) {
  // Cleared before the result is tested, so that a failed reply does not leave the items of an
  // earlier one.
  _gained.clear();
  if (reply.result() != Reply::Success) return;
  // Worked out before the package takes in the same sync on the next line.
  _gained = package().getGainedItemsExt(reply.client_sync());
  package().parseClientSyncMsg(reply.client_sync());
}

void Home::initRechargeTopInfo(const proto::RechargeMaxInfo& info) {
  base::log::info("The top recharger is player {}", info.data().id());
  _topRecharger = {info.id(), info.data(), info.recharge_var(), info.get_like(), info.award_is_get()};
}

// The record alone is not enough: the Vip_Level ranking must have arrived with at least one player
// in it.
bool Home::hasRechargeTopData() const {
  return _topRecharger && !Rankings::Instance().getPlayersRank(RankEnum::Vip_Level).empty();
}

Home::Bonus Home::getTopRechargerBonus(int level, int praiseCount) {
  const auto table = AllConfig::recharge_max();
  const auto* match =
      table.findIf([&](const auto& row) { return row.min_lv() <= level && level <= row.max_lv(); });
  // A level outside every range uses row 1, which therefore has to exist.
  const auto& row = match ? *match : table.at(1);
  // Praises count up to max_like. With a base of 100, 10 for each praise and a limit of 50, 80
  // praises give 100 + 50 * 10 = 600.
  return {row.award_base() + std::min(praiseCount, row.max_like()) * row.award_append(),
          _tr("recharge_praised_bonus%{count}", {{"count", row.give_like_award()}})};
}

void Home::handleErrorCode(std::string_view word) {
  static const std::map<std::string_view, const char*> kTexts{
      {"TodayAlreadyGiveLike", "has_praised_today"},
      {"CanNotGiveSelfLike", "praise_myself_is_forbidden"},
      {"TodayAlreadyGetAward", "has_awarded_today"},
      {"NotFistRank", "not_first_rank"},
  };
  // Words are matched letter for letter, and one that is not in the table gets the general "system
  // error" text.
  prompts().toast(_tr(kTexts.contains(word) ? kTexts.at(word) : "system error"));
}

}  // namespace client
