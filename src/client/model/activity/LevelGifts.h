#pragma once

#include "base/Owner.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The gifts of reaching levels: the server hands out the next one, in level order.
class LevelGifts : public base::Owner {
public:
  using Reply = proto::AskForLevelRewardResult;

  LevelGifts();

  void askForLevelReward();
  // The gains are read before the reply's sync is applied.
  base::Signal<const Reply&>& claimed() { return _claim.replied(); }
  const GainedItems& lastGains() const { return _gained; }

private:
  void onClaimed(const Reply& reply);

  GainedItems _gained;
  Request<Reply> _claim;
};

}  // namespace client
