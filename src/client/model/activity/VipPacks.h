#pragma once

#include "base/Owner.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The one-time gift packs of the VIP levels, bought with gold once the level is reached.
class VipPacks : public base::Owner {
public:
  using Reply = proto::BuyVipGiftResultS2c;

  VipPacks();

  void buyVipGift(int vipLevel);
  // The gains are read before the reply's sync is applied, which happens even when no page is left to hear.
  base::Signal<const Reply&>& bought() { return _buy.replied(); }
  const GainedItems& lastGains() const { return _gained; }

private:
  void onBought(const Reply& reply);

  GainedItems _gained;
  Request<Reply> _buy;
};

}  // namespace client
