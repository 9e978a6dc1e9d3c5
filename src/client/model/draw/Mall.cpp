/*
 * Keeps the draw rebates in fixed slots and answers the hall's display questions from them, the
 * server clock and the player's last free draws. Login data replaces all slots, while later
 * updates overwrite only the slots they name. The shop view is held weakly and refreshed only
 * while it exists.
 */
#include "client/model/draw/Mall.h"

#include "base/Saturating.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "client/framework/Net.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "protocol/draw.pb.h"
#include "protocol/draw_state.pb.h"

namespace client {
namespace {

constexpr int kFirstRebateId = 1001;
// A rebate is paid out in this many parts.
constexpr int kInstalments = 3;

// The saturating sum keeps a very large last time from wrapping round to the past and making the
// draw look due. The exact moment the interval ends already counts as due.
bool isFreeDrawDue(int64_t lastTime, InitData intervalMinutes) {
  return base::saturatedSum(lastTime, initData(intervalMinutes) * base::kMinute) <=
         Clock::Instance().getCurServerUtcTime();
}

}  // namespace

void Mall::reqNoticeInfo(int key) const {
  proto::AskForDrawTenCardInformation request;
  request.set_key(key);
  net().send(request);
}

bool Mall::getHasLotteryNewEvent() const {
  return isFreeDrawDue(player().getLastLoyaltyFreeDrawTime(), InitData::FreeLoyaltyDrawMinutes) ||
         isFreeDrawDue(player().getLastItemFreeDrawTime(), InitData::FreeItemDrawMinutes);
}

void Mall::setRebateData(const proto::DrawCardRebateList& records) {
  clearRebateData();
  store(records);
}

// Only a player who was offered a draw rebate at login hears more of them.
void Mall::updateRebateData(const proto::DrawCardRebateList& records) {
  if (_rebates[kOneDrawRebate] || _rebates[kTenDrawRebate]) store(records);
}

void Mall::store(const proto::DrawCardRebateList& records) {
  for (const proto::DrawCardRebate& record : records.list()) {
    // Widened before the subtraction so that an extreme id cannot overflow. Id 1003 gives slot 2,
    // the ten-draw rebate; an id outside the slots is ignored.
    const int64_t slot = int64_t{record.rebate_id()} - kFirstRebateId;
    if (slot >= 0 && slot < std::ssize(_rebates)) _rebates[slot].emplace(record);
  }
}

bool Mall::isShowRebateView(int slot) const {
  if (slot < 0 || slot >= std::ssize(_rebates) || !_rebates[slot]) return false;
  const RebateRecord& rebate = *_rebates[slot];
  const bool hasEnded = Clock::Instance().DiffWithServerTime(rebate.rebateEndTime) <= 0;
  // An ended rebate stays visible while money is claimable or its count is not yet 3: ended with
  // nothing claimable and count 2 still shows, count 3 hides it.
  return !(hasEnded && rebate.rebateMoney == 0 && rebate.rebateCount == kInstalments);
}

bool Mall::hasTenLotteryRebateReward() const {
  return _rebates[kTenDrawRebate] && _rebates[kTenDrawRebate]->rebateMoney > 0;
}

bool Mall::getHasNewTip() const {
  return gameData().checkSystemOpenCondition(Feature::Recharge, false) && _hasNewStock;
}

void Mall::updateView() const {
  if (_collectView) _collectView->updateView();
}

}  // namespace client
