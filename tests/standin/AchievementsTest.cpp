#include <gmock/gmock.h>

#include <map>

#include "config/achievement.pb.h"
#include "protocol/achievement.pb.h"
#include "protocol/achievement_state.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Claim = proto::AchievementClaim;
using ClaimReply = proto::AskForAchievementDropResult;
using GiftReply = proto::AskForAchievementGiftResult;

// The level chain: levels 5, 10, 25, 50 …
constexpr int kLevel5 = 10101;
constexpr int kLevel50 = 10104;
constexpr int64_t kDay = 86400;

struct StandinAchievements : testing::Test {
  LogWatch log;
  StandinHost host;
  // Must stay below host: members are built in order of declaration, and the client is constructed
  // with the host.
  StandinClient client{host, players::veteran()};

  const proto::PlayerAchievementState& state() const { return client.player().state().achievement_state(); }
  // Gives 0 for finished but unclaimed, 1 for claimed, and -1 when the id is not in the finished
  // list, so one comparison can tell all three apart.
  int isGet(int id) const {
    for (const auto& finished : state().finished_achievement())
      if (finished.config_id() == id) return finished.is_get();
    return -1;
  }
  ClaimReply claim(int id) {
    return client.ask<proto::AskForAchievementDrop, ClaimReply>(fmt::format("config_id: {}", id));
  }
};

TEST_F(StandinAchievements, TheLoginCarriesWhatTheVeteranHasFinished) {
  EXPECT_EQ(isGet(kLevel5), 0);
  EXPECT_EQ(isGet(kLevel50), -1);
  EXPECT_EQ(state().achievement_point(), 0);
}

// A claim pays the row and its points once, and the push names only the claimed entry.
TEST_F(StandinAchievements, ClaimsPayOnceAndOnlyForFinishedAchievements) {
  const auto& row = AllConfig::achievement().at(kLevel5);
  const int64_t coins = client.player().common().coin();
  struct Case {
    const char* what;
    int id;
    Claim::State state;
  };
  // The rows share one player and depend on their order: the second gets HasReceived only because
  // the first has just claimed the same id.
  const std::vector<Case> cases = {
      {"a finished one", kLevel5, Claim::Ok},
      {"the same again", kLevel5, Claim::HasReceived},
      {"an unfinished one", kLevel50, Claim::NotFinished},
      {"no such row", 999, Claim::UNKNOWN},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(claim(each.id).state(), each.state) << each.what;
    if (each.state == Claim::Ok) {
      const auto push = client.take<proto::PlayerAchievementState>();
      ASSERT_EQ(push.finished_achievement_size(), 1) << each.what;
      EXPECT_EQ(push.finished_achievement(0).is_get(), 1) << each.what;
      EXPECT_EQ(push.achievement_point(), row.point()) << each.what;
    }
  }
  // The coins were read before the first claim, so a refused claim that paid anything would show
  // in this sum too.
  EXPECT_EQ(client.player().common().coin(), coins + row.bonus(0).array(2));
  EXPECT_EQ(state().achievement_point(), row.point());
}

TEST_F(StandinAchievements, AStandingThatIsReachedIsPushedAsADelta) {
  client.edit([](standin::Player& player) { player.common().set_level(50); });
  host.skip(2);
  const auto push = client.take<proto::PlayerAchievementState>();
  // Level 5 has been in the finished list since the login, so a push of the whole list would hold
  // at least two entries.
  ASSERT_EQ(push.finished_achievement_size(), 1);
  EXPECT_EQ(push.finished_achievement(0).config_id(), kLevel50);
  EXPECT_EQ(push.finished_achievement(0).is_get(), 0);
}

// A claim in the same second as the play that finished another achievement still tells of that one, once.
TEST_F(StandinAchievements, AnAchievementFinishedJustBeforeAClaimIsToldWithIt) {
  client.edit([](standin::Player& player) { player.common().set_level(50); });
  // No time is skipped after the edit, so the claim itself has to bring level 50 along.
  ASSERT_EQ(claim(kLevel5).state(), Claim::Ok);
  const auto push = client.take<proto::PlayerAchievementState>();
  std::map<int, int> listed;
  for (const auto& finished : push.finished_achievement()) listed[finished.config_id()] = finished.is_get();
  EXPECT_EQ(listed[kLevel5], 1);
  // A plain listed[kLevel50] would insert 0 for a missing id, which is just the value expected
  // here; the contains check turns a missing entry into -1.
  EXPECT_EQ(listed.contains(kLevel50) ? listed[kLevel50] : -1, 0);
  host.skip(2);
  EXPECT_THAT(client.takeNames(), testing::Not(testing::Contains("PlayerAchievementState")));
}

TEST_F(StandinAchievements, TheRanksGiftWantsARankAndComesOnceADay) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((client.ask<proto::AskForAchievementGift, GiftReply>().state()), Claim::NeedPoint);
  client.edit(
      [](standin::Player& player) { player.state().mutable_achievement_state()->set_achievement_point(60); });
  const int64_t coins = client.player().common().coin();
  ASSERT_EQ((client.ask<proto::AskForAchievementGift, GiftReply>().state()), Claim::Ok);
  // 60 points reach the second rank.
  EXPECT_EQ(client.player().common().coin() - coins, AllConfig::position().at(2).bonus(0).array(2));
  EXPECT_GT(client.take<proto::PlayerAchievementState>().last_receive_achievement_gift_time(), 0);
  EXPECT_EQ((client.ask<proto::AskForAchievementGift, GiftReply>().state()), Claim::HasReceived);
  host.skip(kDay);
  EXPECT_EQ((client.ask<proto::AskForAchievementGift, GiftReply>().state()), Claim::Ok);
}

}  // namespace
