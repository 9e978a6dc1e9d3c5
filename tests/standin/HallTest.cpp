#include <gtest/gtest.h>

#include "protocol/activity.pb.h"
#include "standin/mail.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;

constexpr int64_t kHour = 3600;

// The day starts at 10:00; lunch is served from 12:00 to 14:00 and dinner from 18:00 to 20:00.
TEST(StandinHall, ServesOneMealInEachWindowAndNoneBetween) {
  using Eat = proto::EatPattyResult;
  using Ask = proto::AskForCanEatPattyResult;
  StandinHost host;
  StandinClient client{host, players::fresh()};
  const struct {
    int64_t at;  // Seconds after 10:00 of the first day.
    Ask::State asked;
    Eat::State eaten;
  } cases[] = {
      {0, Ask::TimeIsNotValid, Eat::NoRight},
      {2 * kHour + 1800, Ask::Ok, Eat::Ok},
      {2 * kHour + 1801, Ask::HasEatPatty, Eat::NoRight},
      {4 * kHour + 60, Ask::TimeIsNotValid, Eat::NoRight},
      {8 * kHour + 60, Ask::Ok, Eat::Ok},
      {26 * kHour + 60, Ask::Ok, Eat::Ok},
  };
  // The second row eats at 12:30, which is why the third, one second later, is told the meal is
  // already eaten. The last row falls at 12:01 on the next day, when lunch is open to the same
  // player again.
  for (const auto& [at, asked, eaten] : cases) {
    SCOPED_TRACE(at);
    host.setTime(StandinHost::kStartTime + at);
    client.takeNames();
    // Asking comes before eating, since eating changes the answer. The extra parentheses keep the
    // comma between the template arguments from splitting the macro's own arguments.
    EXPECT_EQ((client.ask<proto::AskForCanEatPatty, Ask>().state()), asked);
    EXPECT_EQ((client.ask<proto::EatPatty, Eat>().state()), eaten);
  }
}

TEST(StandinHall, HandsOutTheNextLevelGiftWhileTheLevelAndTheBagsAllow) {
  using Reply = proto::AskForLevelRewardResult;
  StandinHost host;
  StandinClient client{host, players::fresh().atLevel(12)};
  for (const Reply::State state : {Reply::Ok, Reply::Ok, Reply::FailedForLevel})
    EXPECT_EQ((client.ask<proto::AskForLevelReward, Reply>().state()), state);
  // Two gifts were given and the refused third did not move the counter.
  EXPECT_EQ(client.player().common().level_reward(), 2);

  // The gift of level 15 holds a general, and the card bag is full.
  client.edit([](standin::Player& player) {
    // Level 16 is past the 15 that the third gift needs, so the bag is the one obstacle left.
    player.common().set_level(16);
    player.common().mutable_limit()->set_max_backup_card_bag_size(1);
  });
  client.takeNames();
  EXPECT_EQ((client.ask<proto::AskForLevelReward, Reply>().state()), Reply::BagNeedCleanUp);
  // A gift refused for want of room is not used up: the counter stays at 2 and the same gift can
  // be claimed below.
  EXPECT_EQ(client.player().common().level_reward(), 2);
  client.edit(
      [](standin::Player& player) { player.common().mutable_limit()->set_max_backup_card_bag_size(50); });
  client.takeNames();
  EXPECT_EQ((client.ask<proto::AskForLevelReward, Reply>().state()), Reply::Ok);
  EXPECT_EQ(client.player().common().level_reward(), 3);
}

TEST(StandinHall, CountsGoldSpentDuringTheEventAndMailsEachMilestoneOnce) {
  StandinHost host;
  StandinClient client{host, players::fresh().with([](standin::Player& player) {
                         player.treasury().grant(standin::Reward::gold(5000));
                       })};
  const auto spend = [&](int64_t gold) {
    client.takeNames();
    client.edit([gold](standin::Player& player) {
      // Throwing stops the test at once if the gold is missing, so that a failed setup is not read
      // as a wrong total.
      if (!player.treasury().spend(standin::Reward::gold(gold))) throw std::logic_error("no gold");
    });
    return client.take<proto::ActivityProgressS2C>();
  };
  // A new player finds a welcome letter: only the letters that come after it count.
  const auto letters = [&] { return client.player().part<record::MailBox>().mails().data_size(); };
  const int welcome = letters();
  const auto mails = [&] { return letters() - welcome; };
  const struct {
    int64_t spent, total;
    // Letters so far, not letters per step: the total of 250 brings the first, 850 the second, and
    // 860 passes no further milestone, so the count stays at 2.
    int mails;
  } cases[] = {{150, 150, 0}, {100, 250, 1}, {600, 850, 2}, {10, 860, 2}};
  for (const auto& [spent, total, mailCount] : cases) {
    SCOPED_TRACE(total);
    const auto progress = spend(spent);
    ASSERT_EQ(progress.activity_size(), 1);
    EXPECT_EQ(progress.activity(0).id(), 5011);
    EXPECT_EQ(progress.activity(0).progress(), total);
    EXPECT_EQ(mails(), mailCount);
  }
}

}  // namespace
