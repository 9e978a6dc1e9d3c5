#include "client/model/enhance/FeedBar.h"

#include "config/card.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class FeedBarTest : public support::ModelTest {
protected:
  FeedBarTest() {
    clearTable<cfg::CardLevelupExpConfig>();
    // Level 1's own step is of no experience; level 5 is reached with a step of none after it.
    for (const auto* row :
         {"id: 1 level: 1 exp: 0 total_exp: 0", "id: 2 level: 2 exp: 100 total_exp: 100",
          "id: 3 level: 3 exp: 200 total_exp: 300", "id: 4 level: 4 exp: 400 total_exp: 700",
          "id: 5 level: 5 exp: 0 total_exp: 1100", "id: 6 level: 6 exp: 500 total_exp: 1100"})
      putRow<cfg::CardLevelupExpConfig>(row);
  }
};

TEST_F(FeedBarTest, TheBarRunsThroughTheStepAfterTheOldLevelAndAHundredForEachLevelGained) {
  struct Case {
    int fromLevel;
    int64_t fromExperience;
    int toLevel;
    int64_t toExperience;
    double start, end;
  };
  const Case cases[] = {
      {2, 150, 2, 250, 25, 75},   // within the step of level 3, of 200
      {2, 150, 3, 400, 25, 125},  // a level gained, then a quarter of level 4's step
      {1, 0, 1, 60, 0, 0},        // level 1's own step is of no experience: the bar stays at 0
      {1, 0, 2, 150, 0, 125},     // and still counts the level gained
      {4, 1100, 4, 1100, 0, 0},   // the step after level 4 is of none: nothing is divided by it
      {3, 300, 4, 1100, 0, 100},  // nor after the level reached
      {9, 0, 9, 10, 0, 0},        // a level the table lacks
  };
  for (const auto& [fromLevel, fromExperience, toLevel, toExperience, start, end] : cases) {
    const FeedBar bar = FeedBar::between(fromLevel, fromExperience, toLevel, toExperience);
    EXPECT_DOUBLE_EQ(bar.start, start) << fromLevel << " " << fromExperience;
    EXPECT_DOUBLE_EQ(bar.end, end) << fromLevel << " " << fromExperience << " to " << toLevel;
  }
}

}  // namespace
}  // namespace client
