#pragma once

#include <cstdint>
#include <map>

#include "base/Owner.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The sign-in calendar of the server's month, and the days that the player has signed.
class MonthlySignIn : public base::Owner {
public:
  using Reply = proto::AskForMonthRewardResult;

  struct Day {
    RewardList rewards;
    int effect = 0;
  };

  MonthlySignIn();

  void askForMonthRegister() const;
  // Bit n of the mask is day n.
  void updateSignInInfo(uint32_t monthMask);

  int getSignedCount() const { return _signedCount; }
  void setSignedCount(int count) { _signedCount = count; }
  // Also true while the feature is closed, so that no red dot shows.
  bool getIsAlreadySigned() const;
  void setIsAlreadySigned(bool isSigned) { _isSignedToday = isSigned; }

  const std::map<int, Day>& getSignInBonus();

  // Signs today. The player does not wait: a tap again before the answer asks again.
  void askForMonthReward();
  // An "Ok" has stored the new mask, applied its rewards and redrawn the home and bottom menu badges by the
  // time the sign-in tab hears it, and does so whether or not the tab is still there. The gains are read
  // before the sync is applied.
  base::Signal<const Reply&>& signedIn() { return _sign.replied(); }
  const GainedItems& lastGains() const { return _gained; }

private:
  void askSignedCountResult(const proto::AskForMonthRegisterStateResult& reply);
  void onSigned(const Reply& reply);

  int _signedCount = 0;
  bool _isSignedToday = true;
  int _calendarMonth = 0;
  std::map<int, Day> _calendar;
  GainedItems _gained;
  Request<Reply> _sign;
};

}  // namespace client
