#pragma once

#include <map>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"
#include "client/model/Request.h"
#include "client/model/item/Reward.h"
#include "schema/AllConfig.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class ExchangeRecords;
}

namespace client {

// How often one exchange may be made today. With no limit, `leftCount` means nothing.
struct ExchangeLimit {
  bool isUnlimited() const { return totalCount <= 0; }

  int totalCount;
  int usedCount;
  int leftCount;
};

// The offers of the exchange events, their daily limits, and the exchanges themselves.
class EventExchange : public base::Owner {
public:
  using Limits = std::map<int, ExchangeLimit>;
  using Reply = proto::UseWordGameItemResultS2C;

  EventExchange();

  static std::vector<const cfg::ExchangeConfig*> getExchangeArray(int activityId);
  // By exchange row id.
  const Limits& getExchangeTimesLimit(bool reset = false);
  void updateExchangeTimesLimit(const proto::ExchangeRecords& daily);

  // What the player owns of a cost's kind: coins, gold, an item or card soul; 0 of any other kind.
  static int64_t ownedOf(const Reward& cost);

  void exchange(int gameId, int count);
  // The gains are read before the reply's sync is applied, which happens once, whether or not the tab that
  // asked is still there.
  base::Signal<const Reply&>& exchanged() { return _exchange.replied(); }
  const GainedItems& lastGains() const { return _gained; }
  // The server's daily refresh, once the player's model has read it.
  base::Signal<>& dayTurned() { return _dayTurned; }

private:
  void onExchanged(const Reply& reply);

  Limits _limits;
  GainedItems _gained;
  Request<Reply> _exchange;
  base::Signal<> _dayTurned;
};

}  // namespace client
