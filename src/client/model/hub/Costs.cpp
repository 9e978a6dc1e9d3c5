/*
 * Spreads the price table's ranges out into one entry per use.
 */
#include "client/model/hub/Costs.h"

#include "client/config/AllConfig.h"
#include "config/player.pb.h"

namespace client {

std::map<int, int64_t> costsByUse(int costType) {
  std::map<int, int64_t> costs;
  for (const auto& row : AllConfig::cost()) {
    if (row.type() != costType) continue;
    // Both ends count: a row for uses 2 to 4 fills 2, 3 and 4. Where rows overlap, the later one
    // wins.
    for (int use = row.min_count(); use <= row.max_count(); ++use) costs[use] = row.cost();
  }
  return costs;
}

}  // namespace client
