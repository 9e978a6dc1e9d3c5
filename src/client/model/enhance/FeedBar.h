#pragma once

#include <cstdint>

namespace client {

// Where the experience bar of a card fed with experience items starts and ends: in percent of the step after
// the level it had, with 100 more for each level gained.
struct FeedBar {
  double start = 0;
  double end = 0;

  static FeedBar between(int fromLevel, int64_t fromExperience, int toLevel, int64_t toExperience);
};

}  // namespace client
