#pragma once

#include <cstdint>

#include "schema/Messages.h"

namespace client {

// The player's part in one rebate offer. Times are server epoch seconds.
struct RebateRecord {
  explicit RebateRecord(const proto::DrawCardRebate& record);

  int rebateId;
  int rebateCount;
  int64_t rebateTime;  // When the pending amount can be claimed.
  int64_t rebateEndTime;
  int64_t rebateMoney;     // Claimable now.
  int64_t rebateTemMoney;  // Pending.
  int currentDrawCount;
};

}  // namespace client
