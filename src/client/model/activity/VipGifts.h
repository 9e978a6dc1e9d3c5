#pragma once

#include "base/Owner.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The daily gifts of a timed VIP: the server gives the day after the last one claimed.
class VipGifts : public base::Owner {
public:
  using Reply = proto::AskForVipGiftResult;

  VipGifts();

  void askForVipGift();
  // The gains are read before the reply's sync is applied, and the badges are redrawn after it.
  base::Signal<const Reply&>& claimed() { return _claim.replied(); }
  const GainedItems& lastGains() const { return _gained; }

private:
  void onClaimed(const Reply& reply);

  GainedItems _gained;
  Request<Reply> _claim;
};

}  // namespace client
