#pragma once

#include "base/Service.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// Claims today's gift of the running festival. The server knows which day it is.
class FestivalGift : public base::Service<FestivalGift>, public base::Owner {
public:
  using Reply = proto::FestivalGiftResultS2C;

  FestivalGift();

  void claim();
  // What the last granted claim brought, read before it was added to the inventory.
  const GainedItems& gained() const { return _gained; }

  base::Signal<const Reply&>& claimed() { return _claim.replied(); }

private:
  void onClaimed(const Reply& reply);

  Request<Reply> _claim;
  GainedItems _gained;
};

inline FestivalGift& festivalGift() { return FestivalGift::Instance(); }

}  // namespace client
