#pragma once

#include <cstdint>

namespace client {

// One store's schedule, in server epoch seconds, and the refreshes used there today.
struct StoreRecord {
  int64_t lastRefreshTime = 0;
  int64_t nextRefreshTime = 0;
  int64_t openTime = 0;
  int64_t closeTime = 0;
  int freeRefreshCount = 0;
  int payRefreshCount = 0;
  bool tipsNewData = false;  // The player has not seen the present stock.
};

}  // namespace client
