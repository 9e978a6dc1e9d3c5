/*
 * Finds a VIP level's row and draws an index by weight.
 */
#include "standin/core/Tables.h"

#include <numeric>

#include "config/player.pb.h"
#include "config/vip.pb.h"

namespace standin {

using schema::AllConfig;

const cfg::VipInitDataConfig& vipRow(int vipLevel) {
  // Level 0 reads row 1; levels past the table get its last row.
  return AllConfig::vipinitdata().at(std::min(vipLevel + 1, AllConfig::vipinitdata().count()));
}

std::optional<int> drawByWeight(std::span<const int64_t> weights, base::Dice& dice) {
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (total <= 0) return std::nullopt;
  int index = 0;
  // Weights 2, 0, 3 and a roll of 2 pass index 0 and the zero weight, and give index 2.
  for (int64_t left = dice.between(0, total - 1); left >= weights[index]; ++index) left -= weights[index];
  return index;
}

}  // namespace standin
