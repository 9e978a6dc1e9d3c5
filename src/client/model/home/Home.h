#pragma once

#include <optional>
#include <string>

#include "base/Service.h"
#include "protocol/player_state.pb.h"
#include "schema/Messages.h"

namespace client {

// What the home screen keeps from one visit to the next, and the previous top recharger.
class Home : public base::Service<Home> {
public:
  struct CityScroll {
    float foreground = 0;
    float background = 0;
  };
  struct TopRecharger {
    int64_t id = 0;
    proto::PlayerSummary player;
    int64_t rechargeVal = 0;
    int praisedCount = 0;
    int awardedFlag = 0;  // 0 while the bonus for the praises is unclaimed.
  };
  struct Bonus {
    int64_t amount = 0;
    std::string praiseLine;  // Tells what a praising player receives.
  };

  bool getIsHomeActListVisible() const { return _isActListVisible; }
  void setIsHomeActListVisible(bool isVisible) { _isActListVisible = isVisible; }
  const std::optional<CityScroll>& getPreViewPositionX() const { return _scroll; }
  void setPreViewPositionX(float foreground, float background) { _scroll = {foreground, background}; }

  void initRechargeTopInfo(const proto::RechargeMaxInfo& info);
  const std::optional<TopRecharger>& getRechargeTopInfo() const { return _topRecharger; }
  bool hasRechargeTopData() const;
  static Bonus getTopRechargerBonus(int level, int praiseCount);
  // Toasts why a praise or a claim was refused. The two replies share their words, so this takes the name.
  static void handleErrorCode(std::string_view word);

private:
  bool _isActListVisible = true;
  std::optional<CityScroll> _scroll;
  std::optional<TopRecharger> _topRecharger;
};

}  // namespace client
