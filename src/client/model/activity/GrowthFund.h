#pragma once

#include "base/Owner.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

// The growth fund: bought once, then one gold reward per plan, claimed in plan order.
class GrowthFund : public base::Owner {
public:
  using BuyReply = proto::BuyVipTicketResultS2C;
  using ClaimReply = proto::AskForVipRebateResult;

  GrowthFund();

  void buy();
  void claimNext();
  // A purchase marks the fund bought before its sync comes; a claim's gains are read before its sync is
  // applied, and the badges are redrawn after it.
  base::Signal<const BuyReply&>& bought() { return _buy.replied(); }
  base::Signal<const ClaimReply&>& claimed() { return _claim.replied(); }
  const GainedItems& lastGains() const { return _gained; }

private:
  void onBought(const BuyReply& reply);
  void onClaimed(const ClaimReply& reply);

  GainedItems _gained;
  Request<BuyReply> _buy;
  Request<ClaimReply> _claim;
};

}  // namespace client
