#pragma once

#include <cstdint>

#include "schema/Messages.h"

namespace client {

// The player's stamina, tokens and the counters that start anew each day.
class PlayerDay {
public:
  int getSpirit() const { return _spirit; }
  int64_t getNextSpiritRefreshTime() const { return _nextSpiritTime; }
  void setNextSpiritRefreshTime(int64_t time) { _nextSpiritTime = time; }
  int getToken() const { return _token; }
  int64_t getNextCommondRefreshTime() const { return _nextTokenTime; }
  void setNextCommondRefreshTime(int64_t time) { _nextTokenTime = time; }

  // For countdowns: these move the next regeneration into the future and give the seconds until then.
  // Only the server adds the points themselves.
  int64_t secondsToNextSpirit();
  int64_t secondsToNextToken();

  // Stamina and token batches bought today. The daily state carries no such counts, so they read 0.
  int getBuySpriteCount() const { return 0; }
  int getBuyTokenCount() const { return 0; }

  int getMoneyTreeUsedCount() const { return _moneyTreeUses; }
  int getPreMoneyTreeHitRateIdx() const { return _moneyTreeHitRateIndex; }
  int getFestivalGiftFlag() const { return _festivalGiftFlag; }
  int getIsWeiXinSharedDone() const { return _shareDoneFlag; }
  int getPraisedFlag() const { return _praisedFlag; }

  int getOnlineRewardCount() const { return _onlineRewardCount; }
  int64_t getOnlineRewardStartTime() const { return _onlineStartTime; }
  // The seconds that were counted before the start time.
  int64_t getOnlineRewardTime() const { return _onlineSeconds; }

protected:
  void updateRegeneration(const proto::PlayerDailyChangedInformation& daily);
  void updateCounters(const proto::PlayerDailyChangedInformation& daily);

private:
  int _spirit = 0;
  int64_t _nextSpiritTime = 0;
  int _token = 0;
  int64_t _nextTokenTime = 0;
  int _moneyTreeUses = 0;
  int _moneyTreeHitRateIndex = 0;
  int _festivalGiftFlag = 0;
  int _shareDoneFlag = 0;
  int _praisedFlag = 0;
  int _onlineRewardCount = 0;
  int64_t _onlineStartTime = 0;
  int64_t _onlineSeconds = 0;
};

// Tells the top bar and the home screen to redraw.
void updatePlayerInfo();

}  // namespace client
