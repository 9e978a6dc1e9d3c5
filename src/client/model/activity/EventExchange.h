#pragma once

#include <map>
#include <vector>

#include "schema/AllConfig.h"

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

// The offers of the exchange events, and their daily limits.
class EventExchange {
public:
  using Limits = std::map<int, ExchangeLimit>;

  static std::vector<const cfg::ExchangeConfig*> getExchangeArray(int activityId);
  // By exchange row id.
  const Limits& getExchangeTimesLimit(bool reset = false);
  void updateExchangeTimesLimit(const proto::ExchangeRecords& daily);

private:
  Limits _limits;
};

}  // namespace client
