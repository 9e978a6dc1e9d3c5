#pragma once

#include <optional>
#include <vector>

#include "client/model/Request.h"
#include "client/model/draw/RebateRecord.h"
#include "client/model/item/Reward.h"
#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class DrawCardRebateList;
}

namespace client {

// A new player's seven daily gifts. They travel as a rebate record: `rebateCount` gifts have been offered,
// and `currentDrawCount` taken.
class DaySurprise : public base::Owner {
public:
  using Reply = proto::QueryDrawCardRebateResultS2C;

  DaySurprise();

  // Claims the next gift of the record. What came is in `gained` when `claimed` is heard.
  void claim();
  const GainedItems& gained() const { return _gained; }
  base::Signal<const Reply&>& claimed() { return _claim.replied(); }

  void setDaySurpriseRebateData(const proto::DrawCardRebateList& records);
  const std::optional<RebateRecord>& getDaySurpriseRebateData() const { return _record; }

  // One list per day, for the level that the player had when first asked.
  const std::vector<RewardList>& getDaySurpriseBonus();
  bool getCanFetchSurpriseBonus() const;
  bool isDaySurpriseValid() const;

private:
  void onClaimed(const Reply& reply);

  Request<Reply> _claim;
  GainedItems _gained;
  std::optional<RebateRecord> _record;
  std::vector<RewardList> _gifts;
};

}  // namespace client
