#include <gmock/gmock.h>

#include "client/view/rank_match/PvpRankMatchReportListItem.h"
#include "journeys/competitive/CompetitiveJourney.h"

namespace client {
namespace {

// The report list rounds minutes up, unlike the shared time-ago text, and counts days without a limit.
TEST_F(CompetitiveJourney, LadderReportAgesRoundMinutesUp) {
  game.loginAs(players::fresh());
  const struct {
    int64_t seconds;
    const char* shown;
  } cases[] = {{0, "0分钟前"},    {59, "1分钟前"},  {3540, "59分钟前"},
               {3541, "1小时前"}, {86400, "1天前"}, {40 * 86400, "40天前"}};
  for (const auto& each : cases)
    EXPECT_EQ(PvpRankMatchReportListItem::ageText(each.seconds), each.shown) << each.seconds << " s";
}

}  // namespace
}  // namespace client
