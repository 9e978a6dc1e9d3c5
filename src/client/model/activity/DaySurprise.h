#pragma once

#include <optional>
#include <vector>

#include "client/model/draw/RebateRecord.h"
#include "client/model/item/Reward.h"

namespace Trelvonic::Protocol {
class DrawCardRebateList;
}

namespace client {

// A new player's seven daily gifts. They travel as a rebate record: `rebateCount` gifts have been offered,
// and `currentDrawCount` taken.
class DaySurprise {
public:
  void setDaySurpriseRebateData(const proto::DrawCardRebateList& records);
  const std::optional<RebateRecord>& getDaySurpriseRebateData() const { return _record; }

  // One list per day, for the level that the player had when first asked.
  const std::vector<RewardList>& getDaySurpriseBonus();
  bool getCanFetchSurpriseBonus() const;
  bool isDaySurpriseValid() const;

private:
  std::optional<RebateRecord> _record;
  std::vector<RewardList> _gifts;
};

}  // namespace client
