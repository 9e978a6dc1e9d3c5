/*
 * Keeps the player's VIP level, timed period, gift counts and bought packs, and answers from them
 * together with the server clock and the vipinitdata rows.
 */
#include "client/model/player/PlayerVip.h"

#include <algorithm>

#include "base/DeviceTime.h"
#include "client/common/Clock.h"
#include "client/config/AllConfig.h"
#include "config/vip.pb.h"
#include "protocol/player_state.pb.h"

namespace client {
namespace {

// Days change at the device's midnight: with a shift of one hour, 23:30 UTC already counts as the
// next day.
int64_t deviceDayOf(int64_t time) {
  return base::floorDiv(time + base::DeviceTime::Instance().zoneShift(time), base::kDay);
}

}  // namespace

void PlayerVip::setVip(int level, int experience) {
  _vipLevel = level;
  _vipExp = experience;
}

void PlayerVip::updateVipState(const proto::VipState& state) {
  _endTime = state.end_time();
  _lastGiftTime = state.last_receive_gift_time();
  _growPlanRewards = state.receive_development_plan_gift_times();
  _giftsClaimed = state.total_receive_gift_times();
  _growPlanBuyFlag = state.vip_ticket_state();
  // Bits are only ever added, and levels outside 0 to 12 are ignored.
  for (const int level : state.vip_level_gift()) {
    if (isPackLevel(level)) _packsBought.set(level);
  }
}

int PlayerVip::getMaxVipLevel() const { return AllConfig::vipinitdata().size() - 1; }

// With 14 rows the top level is 13, so level 15 reads row 14.
int PlayerVip::getVipLevelId() const { return std::min(_vipLevel, getMaxVipLevel()) + 1; }

bool PlayerVip::getIsVipState() const { return Clock::Instance().getCurServerUtcTime() < _endTime; }

bool PlayerVip::checkCanFetchVipGif() const {
  return deviceDayOf(_lastGiftTime) != deviceDayOf(Clock::Instance().getCurServerUtcTime());
}

// Rows count from 1, so level 0 gives nothing whatever its row says.
int PlayerVip::getVipSpiritBonus() const {
  const auto levels = AllConfig::vipinitdata();
  return levels.contains(_vipLevel) ? levels.at(getVipLevelId()).vip_max_energy() : 0;
}

}  // namespace client
