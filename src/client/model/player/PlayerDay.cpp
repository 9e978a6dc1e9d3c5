/*
 * Keeps spirit, tokens and daily counters as the server reports them and works out the countdowns
 * to the next regeneration. updateRegeneration stores the points with the time of the next one,
 * and the countdown methods later roll that time forward without adding points. updateCounters
 * keeps some counters here and passes the others to the quest, scenario, activity stage and tower
 * models. Parts that a message lacks leave the earlier values in place.
 */
#include "client/model/player/PlayerDay.h"

#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/model/activity_stage/ActivityStages.h"
#include "client/model/quest/Quest.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/tower/Bable.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/player_state.pb.h"

namespace client {
namespace {

// nextTime is a reference into the object, so the rolled time is kept for the next call and for
// the getters.
int64_t secondsToNext(int64_t& nextTime, InitData intervalRow) {
  const int64_t now = Clock::Instance().getCurServerUtcTime();
  const int64_t interval = initData(intervalRow);
  // Covers a time the server has not sent yet, and keeps a zero interval out of the division
  // below.
  if (interval <= 0 || nextTime <= 0) return 0;
  // Moves on by whole intervals to the first due time that is not in the past. With a next time of
  // 100, an interval of 60 and now at 250, three intervals lead to 280 and the result is 30. At
  // exactly 220, two are enough and the result is 0.
  if (nextTime < now) nextTime += base::ceilDiv(now - nextTime, interval) * interval;
  return nextTime - now;
}

// Reads the refresh part without checking for it, so the caller must have done so.
void handOnCounters(const proto::PlayerDailyChangedInformation& daily) {
  const auto& counters = daily.refresh();
  Quest::Instance().setDailyTaskTimes(counters.current_receive_daily_task_count());
  Quest::Instance().setForcibleDoneDailyTaskCount(counters.forcible_done_daily_task_count());
  Scenario::Instance().setBuyStageCount(counters.forcible_buy_stage_count());
  // This count comes from a separate part of the message; without the check its absence would set
  // the count to 0.
  if (daily.has_vip_daily()) Scenario::Instance().setQuickFightCount(daily.vip_daily().free_quick_stage());
  ActivityStages::Instance().setActivityBuyCount(counters.forcible_buy_activity_stage_count());
  Bable::Instance().setResetTimes(counters.bable_reset_times());
  Bable::Instance().setDailyAwardFlag(counters.bable_daily_award_get() > 0);
  Bable::Instance().setDailyFightFlag(counters.bable_daily_fight() > 0);
}

}  // namespace

void updatePlayerInfo() {
  engine::notifications().post(EventType::PLAYER_UPDATE);
  engine::notifications().post(EventType::HOME_UPDATE);
}

int64_t PlayerDay::secondsToNextSpirit() {
  return secondsToNext(_nextSpiritTime, InitData::SpiritIntervalSeconds);
}

int64_t PlayerDay::secondsToNextToken() {
  return secondsToNext(_nextTokenTime, InitData::TokenIntervalSeconds);
}

void PlayerDay::updateRegeneration(const proto::PlayerDailyChangedInformation& daily) {
  if (daily.has_spirit()) {
    _spirit = daily.spirit().current();
    updatePlayerInfo();
    _nextSpiritTime = daily.spirit().next_refresh_time();
  }
  // The message calls the tokens command.
  if (daily.has_command()) {
    _token = daily.command().current();
    _nextTokenTime = daily.command().next_refresh_time();
  }
  updatePlayerInfo();
}

void PlayerDay::updateCounters(const proto::PlayerDailyChangedInformation& daily) {
  if (daily.has_refresh()) {
    handOnCounters(daily);
    const auto& counters = daily.refresh();
    _moneyTreeUses = counters.use_money_tree_count();
    _moneyTreeHitRateIndex = counters.moneytree_last_use_hit_rating();
    _festivalGiftFlag = counters.festival();
    _shareDoneFlag = counters.wechat_share_is_done();
    _praisedFlag = counters.is_give_like();
  }
  if (daily.has_online_reward_state()) {
    const auto& online = daily.online_reward_state();
    _onlineRewardCount = online.received_times();
    _onlineStartTime = online.current_reward_start_time();
    _onlineSeconds = online.online_time();
  }
  if (daily.has_task_refresh()) {
    Quest::Instance().setFreeTaskRefreshTimes(daily.task_refresh().current());
    Quest::Instance().setFreeTaskNextFreshTime(daily.task_refresh().next_refresh_time());
  }
}

}  // namespace client
