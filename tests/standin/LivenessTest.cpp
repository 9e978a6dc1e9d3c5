#include <gmock/gmock.h>

#include "config/liveness.pb.h"
#include "protocol/enhance.pb.h"
#include "protocol/liveness.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Claim = proto::LivenessClaim;
using BoxReply = proto::AskForLivenessPointGiftResult;
using WeekReply = proto::AskForLivenessWeekPointGiftResult;

constexpr int kSkillUpType = 16;
constexpr int64_t kDay = 86400;

// Points today and last week, and the boxes already taken.
players::Preset withPoints(int today, int lastWeek, std::vector<int> taken = {}) {
  // The capture is by copy because the lambda goes into a preset that is returned, when the
  // parameters are already gone.
  return players::veteran().with([=](standin::Player& player) {
    auto& state = *player.daily().mutable_liveness();
    state.set_point(today);
    state.set_last_week_point(lastWeek);
    for (auto& award : *state.mutable_awrd_info()) {
      // Boxes outside the list keep the flag the preset gave them, and an id that matches no box
      // has no effect.
      if (std::ranges::count(taken, award.award_id()) > 0) award.set_is_get(1);
    }
  });
}

struct StandinLiveness : testing::Test {
  // Members are destroyed in reverse order, so the log watch still exists while the host is torn
  // down.
  LogWatch log;
  StandinHost host;

  static const proto::LivenessState& stateOf(const StandinClient& client) {
    return client.player().daily().liveness();
  }
  static int64_t coins(const StandinClient& client) { return client.player().common().coin(); }
};

TEST_F(StandinLiveness, ANewPlayerLogsInWithSixUntakenBoxesAndNoPoints) {
  StandinClient client{host, players::fresh()};
  const auto& state = stateOf(client);
  EXPECT_EQ(state.point(), 0);
  EXPECT_EQ(state.week_point_is_get(), 0);
  ASSERT_EQ(state.awrd_info_size(), 6);
  for (const auto& award : state.awrd_info()) EXPECT_EQ(award.is_get(), 0);
}

// A deed that an item counts is pushed with the day's and the week's points; one that none counts is not.
TEST_F(StandinLiveness, ASkillUpAdvancesItsItemAndIsPushed) {
  StandinClient client{host, players::veteran()};
  int bookId = 0;
  for (const auto& item : client.player().state().item().item())
    if (item.type_id() == 21001001) bookId = item.id();
  // Zero means that the loop found no such item; going on would send a request for a book the
  // player does not own.
  ASSERT_NE(bookId, 0);
  const int cardId = client.player().state().card().card(0).id();
  client.send<proto::UpdateCardSkillExperience>(
      fmt::format("card_id: {} book {{ id: {} count: 1 }}", cardId, bookId));
  const auto push = client.take<proto::LivenessProgressB2C>();
  int points = 0;
  // The expected value is read from the configuration, not written here, so a change to the table
  // does not break the test. The row with a count of 1 is the one that a single skill-up
  // completes.
  for (const auto& row : AllConfig::liveness())
    if (row.type() == kSkillUpType && row.count() == 1) points = row.value();
  EXPECT_EQ(push.type(), kSkillUpType);
  EXPECT_EQ(push.var_before(), 0);
  EXPECT_EQ(push.var_after(), 1);
  EXPECT_EQ(push.point(), points);
  // Both totals equal one row's value only because the preset starts the day and the week without
  // points.
  EXPECT_EQ(push.week_point(), points);
  EXPECT_EQ(stateOf(client).point(), points);
}

TEST_F(StandinLiveness, BoxClaimsFollowPointsAndFlags) {
  StandinClient client{host, withPoints(160, 0, {2})};
  struct Case {
    const char* what;
    int box;
    Claim::State state;
  };
  // The order matters: the second case is refused only because the first has just taken box 1.
  // With 160 points box 1 is reached and box 4 is not.
  const std::vector<Case> cases = {
      {"a reached box", 1, Claim::Ok},
      {"the same box again", 1, Claim::HasReceived},
      {"a box taken before", 2, Claim::HasReceived},
      {"a box above today's points", 4, Claim::NeedPoint},
      {"no such box", 7, Claim::UNKNOWN},
      {"box 0", 0, Claim::UNKNOWN},
  };
  for (const auto& each : cases) {
    // Read anew for each case, so that the 6000 coins of the first claim do not count in the later
    // differences.
    const int64_t before = coins(client);
    const auto reply =
        client.ask<proto::AskForLivenessPointGift, BoxReply>(fmt::format("award_id: {}", each.box));
    EXPECT_EQ(reply.state(), each.state) << each.what;
    EXPECT_EQ(reply.award_id(), each.box) << each.what;
    if (each.state == Claim::Ok) {
      // The veteran's level draws the second band of rows.
      EXPECT_EQ(coins(client) - before, 6000) << each.what;
      EXPECT_TRUE(reply.client_sync().has_common()) << each.what;
    } else {
      EXPECT_EQ(coins(client), before) << each.what;
    }
  }
}

TEST_F(StandinLiveness, TheWeeklyBonusIsPaidOnceByLastWeeksBand) {
  StandinClient poor{host, withPoints(0, 299)};
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // own arguments.
  EXPECT_EQ((poor.ask<proto::AskForLivenessWeekPointGift, WeekReply>().state()), Claim::NeedPoint);

  StandinClient client{host, withPoints(0, 800)};
  const int64_t before = coins(client);
  ASSERT_EQ((client.ask<proto::AskForLivenessWeekPointGift, WeekReply>().state()), Claim::Ok);
  // 800 lies in the second band.
  EXPECT_EQ(coins(client) - before, 40000);
  EXPECT_EQ(stateOf(client).week_point_is_get(), 1);
  EXPECT_EQ((client.ask<proto::AskForLivenessWeekPointGift, WeekReply>().state()), Claim::HasReceived);
}

// The clock starts on a Monday.
TEST_F(StandinLiveness, MidnightClearsTheDayAndMondayTurnsTheWeek) {
  StandinClient client{host, withPoints(120, 0, {1, 2})};
  // The preset leaves this week's points alone, so they are set here to have something to carry
  // over.
  client.edit([](standin::Player& player) { player.daily().mutable_liveness()->set_week_point(450); });
  host.skip(kDay);
  EXPECT_EQ(stateOf(client).point(), 0);
  for (const auto& award : stateOf(client).awrd_info()) EXPECT_EQ(award.is_get(), 0);
  EXPECT_EQ(stateOf(client).week_point(), 450);
  EXPECT_EQ(stateOf(client).last_week_point(), 0);

  // One day and six more make seven, which is the next Monday: the 450 points move to last week
  // and the new week starts at 0.
  host.skip(6 * kDay);
  EXPECT_EQ(stateOf(client).last_week_point(), 450);
  EXPECT_EQ(stateOf(client).week_point(), 0);

  // A week without a login in between leaves nothing for the week after.
  host.skip(14 * kDay);
  EXPECT_EQ(stateOf(client).last_week_point(), 0);
}

}  // namespace
