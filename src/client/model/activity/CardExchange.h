#pragma once

#include "base/Owner.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace client {

class Card;

// The general replacement's exchange: an owned general given up for another of its group, for gold. The
// reply is applied here, so an exchange answered after its tab has gone still reaches the card bag.
class CardExchange : public base::Owner {
public:
  CardExchange();

  void exchange(const Card& source, int targetRoot);
  // Heard once the reply's sync is applied.
  base::Signal<const proto::ReqExchangeActivityCardResult&>& exchanged() { return _exchange.replied(); }
  // What the last successful exchange brought, read before its sync was applied.
  const GainedItems& lastGains() const { return _gains; }

private:
  void onExchanged(const proto::ReqExchangeActivityCardResult& reply);

  GainedItems _gains;
  Request<proto::ReqExchangeActivityCardResult> _exchange;
};

}  // namespace client
