#pragma once

#include <cstdint>

// How choosing experience items speeds up while a press is held, and how many units a card can still take.
namespace client::level_up_pace {

// A fifth more, rounded up: 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 22 ...
constexpr int64_t grown(int64_t units) { return (6 * units + 4) / 5; }

// Units of `perUnit` that cover `lacking`, rounded up. Below 0 for a card beyond the cap already.
constexpr int64_t unitsNeeded(int64_t lacking, int64_t perUnit) {
  if (perUnit <= 0) return 0;
  return lacking >= 0 ? (lacking + perUnit - 1) / perUnit : -(-lacking / perUnit);
}

}  // namespace client::level_up_pace
