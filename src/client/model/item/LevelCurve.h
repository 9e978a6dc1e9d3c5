#pragma once

#include <algorithm>
#include <cstdint>

// What the experience tables of cards and of skills have in common.
namespace client::level_curve {

// The level of the last row, up to the cap, whose total the experience reaches; at least 1.
template <class Table, class LevelOf>
int levelReached(const Table& rows, LevelOf levelOf, int64_t experience, int maxLevel) {
  int level = 1;
  for (const auto& row : rows) {
    if (row.id() > maxLevel || row.total_exp() > experience) break;
    level = (row.*levelOf)();
  }
  return std::min(level, maxLevel);
}

inline constexpr double kFullPercent = 100;

// How much of a step, which ends at that total, the experience covers.
inline double percentOfStep(int64_t step, int64_t total, int64_t experience) {
  return kFullPercent * (1 - static_cast<double>(total - experience) / step);
}

}  // namespace client::level_curve
