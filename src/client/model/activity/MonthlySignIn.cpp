#include "client/model/activity/MonthlySignIn.h"

#include <bit>

#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/hub/Drops.h"
#include "client/model/hub/GameData.h"
#include "config/activity.pb.h"
#include "protocol/activity.pb.h"

namespace client {
namespace {

constexpr int kSignInBonusType = 2;
constexpr int kLongestMonth = 31;

}  // namespace

MonthlySignIn::MonthlySignIn() { net().registMsgCallback(this, &MonthlySignIn::askSignedCountResult); }

void MonthlySignIn::askForMonthRegister() const { net().send(proto::AskForMonthRegisterState()); }

void MonthlySignIn::askSignedCountResult(const proto::AskForMonthRegisterStateResult& reply) {
  updateSignInInfo(reply.month_information());
}

void MonthlySignIn::updateSignInInfo(uint32_t monthMask) {
  const int today = Clock::Instance().getCurServerTimeAsTable().day;
  _signedCount = std::popcount(monthMask);
  _isSignedToday = _signedCount < kLongestMonth && (monthMask >> today & 1) != 0;
}

bool MonthlySignIn::getIsAlreadySigned() const {
  return !gameData().checkSystemOpenCondition(Feature::SignIn, false) || _isSignedToday;
}

const std::map<int, MonthlySignIn::Day>& MonthlySignIn::getSignInBonus() {
  const int month = Clock::Instance().getCurServerTimeAsTable().month;
  if (month == _calendarMonth) return _calendar;

  _calendar.clear();
  for (const auto& row : AllConfig::signupbonus()) {
    if (row.type() != kSignInBonusType || row.month() != month) continue;
    _calendar[row.condition()] = {getItemsWithDropsArray(row.bonus()), row.effect()};
  }
  _calendarMonth = month;
  return _calendar;
}

}  // namespace client
