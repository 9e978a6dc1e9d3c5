#pragma once

#include <cstdint>
#include <map>

#include "base/Owner.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The sign-in calendar of the server's month, and the days that the player has signed.
class MonthlySignIn : public base::Owner {
public:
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

private:
  void askSignedCountResult(const proto::AskForMonthRegisterStateResult& reply);

  int _signedCount = 0;
  bool _isSignedToday = true;
  int _calendarMonth = 0;
  std::map<int, Day> _calendar;
};

}  // namespace client
