#include <gmock/gmock.h>

#include "client/view/rank_match/PvpRankMatchReportListItem.h"
#include "client/view/rank_match/PvpRankMatchView.h"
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

// The cooldown reads as a clock up to a whole day, and as days, counted up, beyond it.
TEST_F(CompetitiveJourney, LadderCooldownReadsAsAClockUpToADay) {
  game.loginAs(players::fresh());
  const struct {
    int64_t seconds;
    const char* time;
  } cases[] = {{1, "00:00:01"},     {3599, "00:59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"},
               {86400, "24:00:00"}, {86401, "2天"},     {2 * 86400, "2天"}, {2 * 86400 + 1, "3天"}};
  for (const auto& each : cases) {
    EXPECT_EQ(PvpRankMatchView::cooldownText(each.seconds),
              _tr("after_%{time}_time_reset_cd", {{"time", each.time}}))
        << each.seconds << " s";
  }
}

}  // namespace
}  // namespace client
