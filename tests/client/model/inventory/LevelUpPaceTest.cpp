/*
 * Checks the arithmetic behind a held level-up button.
 */
#include "client/model/enhance/LevelUpPace.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// Each step adds a fifth, rounded up: 6 grows by 2 to 8, and 22 by 5 to 27.
TEST(LevelUpPace, AHeldPressGrowsByAFifthRoundedUp) {
  const int64_t expected[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 22, 27};
  int64_t units = 1;
  for (const int64_t step : expected) {
    EXPECT_EQ(units, step);
    units = level_up_pace::grown(units);
  }
  EXPECT_EQ(level_up_pace::grown(0), 0);
}

TEST(LevelUpPace, UnitsNeededRoundUpAndMayBeNegative) {
  struct Case {
    int64_t lacking, perUnit, units;
  };
  // Rounding goes towards the larger number, so -250 gives -2. Nothing gained per unit gives 0
  // instead of a division by zero.
  const Case cases[] = {{0, 100, 0},     {1, 100, 1},   {100, 100, 1}, {101, 100, 2},
                        {-250, 100, -2}, {-50, 100, 0}, {500, 0, 0}};
  for (const auto& [lacking, perUnit, units] : cases) {
    EXPECT_EQ(level_up_pace::unitsNeeded(lacking, perUnit), units) << lacking << " / " << perUnit;
  }
}

}  // namespace
}  // namespace client
