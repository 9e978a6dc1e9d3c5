/*
 * Keeps the signed days as a count and a flag for today, both taken from a month mask that comes
 * with the state answer or with a granted sign-in. The reward calendar is built from config on
 * demand and kept until the server's month changes.
 */
#include "client/model/activity/MonthlySignIn.h"

#include <bit>

#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

constexpr int kSignInBonusType = 2;
constexpr int kLongestMonth = 31;
constexpr int kActivitiesEntry = 3;

}  // namespace

MonthlySignIn::MonthlySignIn() : _sign(this, &MonthlySignIn::onSigned, RequestWait::None) {
  // The answer to askForMonthRegister comes through this callback, since that question is sent
  // straight to the net and not through a Request.
  net().registMsgCallback(this, &MonthlySignIn::askSignedCountResult);
}

void MonthlySignIn::askForMonthRegister() const { net().send(proto::AskForMonthRegisterState()); }

void MonthlySignIn::askSignedCountResult(const proto::AskForMonthRegisterStateResult& reply) {
  updateSignInInfo(reply.month_information());
}

void MonthlySignIn::updateSignInInfo(uint32_t monthMask) {
  const int today = Clock::Instance().getCurServerTimeAsTable().day;
  // A mask of binary 1110 holds days 1, 2 and 3, so the count is 3, and on day 3 the shifted mask
  // ends in 1. The day is the server's, not the device's.
  _signedCount = std::popcount(monthMask);
  _isSignedToday = _signedCount < kLongestMonth && (monthMask >> today & 1) != 0;
}

bool MonthlySignIn::getIsAlreadySigned() const {
  return !gameData().checkSystemOpenCondition(Feature::SignIn, false) || _isSignedToday;
}

const std::map<int, MonthlySignIn::Day>& MonthlySignIn::getSignInBonus() {
  const int month = Clock::Instance().getCurServerTimeAsTable().month;
  // The same map is refilled when the month turns, so references to its days must not be kept
  // across calls.
  if (month == _calendarMonth) return _calendar;

  _calendar.clear();
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() != kSignInBonusType || row.month() != month) continue;
    // Keyed by the row's condition; a later row with the same condition replaces the earlier one.
    _calendar[row.condition()] = {getItemsWithDropsArray(row.bonus()), row.effect()};
  }
  _calendarMonth = month;
  return _calendar;
}

void MonthlySignIn::askForMonthReward() { _sign.send(proto::AskForMonthReward()); }

void MonthlySignIn::onSigned(const Reply& reply) {
  _gained.clear();
  if (reply.state() != reply.Ok) return;
  // The mask is stored even when the reply carries no sync; in that case the gains stay empty and
  // the badges are still redrawn.
  updateSignInInfo(reply.month_reward());
  if (reply.has_client_sync()) {
    _gained = package().getGainedItemsExt(reply.client_sync());
    package().parseClientSyncMsg(reply.client_sync());
  }
  // Comes after the mask and the sync, so that the badges are worked out from the new state.
  engine::notifications().post(EventType::UPDATE_TIP);
  prompts().updateBottomTip(kActivitiesEntry);
}

}  // namespace client
