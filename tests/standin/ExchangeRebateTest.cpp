/*
 * Checks two kinds of offer that depend on the clock: exchanging items within a daily limit, and
 * gold that is set aside for draws and released later. Each test prepares a fresh player, sends
 * its requests in a fixed order and moves the host's clock between them. Counts and gold carry
 * over from one request to the next, so moving a case changes the outcome of those after it.
 */
#include <gtest/gtest.h>

#include "base/Date.h"
#include "protocol/activity.pb.h"
#include "protocol/draw.pb.h"
#include "protocol/draw_state.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;

constexpr int kMerits = 21901001;

// Returns a reference into the player's own state, so read it anew after a change. A missing
// record throws, since zeros from an empty one could pass for a real answer.
const proto::DrawCardRebate& rebateOf(const standin::Player& player, int id) {
  for (const auto& record : player.state().rebate().list()) {
    if (record.rebate_id() == id) return record;
  }
  throw std::logic_error("no rebate record");
}

// Row 1: 3 merits for coins, no limit; row 2: 5 merits for a bun, 3 a day; row 4: 12 merits and 20 gold, 2 a
// day; row 5 belongs to the festival, which is not on.
TEST(StandinExchanges, ExchangesWithinTheDailyLimitAndWhatIsOwnedAndTheNewDayResetsTheCounts) {
  using Reply = proto::UseWordGameItemResultS2C;
  StandinHost host;
  StandinClient client{host, players::fresh().with([](standin::Player& player) {
                         player.treasury().grant(standin::Reward::item(kMerits, 20));
                         player.common().set_money(0);
                       })};
  // From 20 merits, four buns would cost exactly 20, so only the daily limit refuses them. Three
  // cost 15 and leave 5; two of row 1 then need 6 and are refused, one takes 3 and leaves 2, too
  // few for the 12 of row 4.
  const std::pair<const char*, Reply::Error> cases[] = {
      {"game_id: 2 count: 4", Reply::DAILY_COUNT_FULL}, {"game_id: 2 count: 3", Reply::NO_ERROR_CODE},
      {"game_id: 2 count: 1", Reply::DAILY_COUNT_FULL}, {"game_id: 1 count: 2", Reply::NOT_HAS_ENOUGH_ITEM},
      {"game_id: 1 count: 1", Reply::NO_ERROR_CODE},    {"game_id: 4 count: 1", Reply::NOT_HAS_ENOUGH_ITEM},
      {"game_id: 5 count: 1", Reply::WORD_GAME_CLOSE},  {"game_id: 99 count: 1", Reply::SYSTEM_ERROR},
      {"game_id: 1 count: 0", Reply::SYSTEM_ERROR},
  };
  for (const auto& [request, word] : cases)
    EXPECT_EQ((client.ask<proto::UseWordGameItemC2S, Reply>(request).error()), word) << request;
  const auto& records = client.player().daily().exchange().record();
  // Only the rows that were exchanged have a record, in the order of their first exchange;
  // refusals leave none.
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].id(), 2);
  EXPECT_EQ(records[0].count(), 3);

  // Merits enough for row 4, gold not.
  client.edit([](standin::Player& player) { player.treasury().grant(standin::Reward::item(kMerits, 12)); });
  client.takeNames();
  EXPECT_EQ((client.ask<proto::UseWordGameItemC2S, Reply>("game_id: 4 count: 1").error()),
            Reply::NEED_MORE_MONEY);

  host.skip(base::kDay);
  client.takeNames();
  EXPECT_TRUE(client.player().daily().exchange().record().empty());
  // The player still has 2 + 12 = 14 merits, as the refusal for gold took none, so only the count
  // had stood in the way.
  EXPECT_EQ((client.ask<proto::UseWordGameItemC2S, Reply>("game_id: 2 count: 1").error()),
            Reply::NO_ERROR_CODE);
}

// The offers open with the player's creation, and release what is pending three days later.
TEST(StandinRebates, ReleasesThePendingGoldAtItsTimeAndPaysItOnce) {
  using Reply = proto::QueryDrawCardRebateResultS2C;
  StandinHost host;
  // Puts the release, three days after creation, 100 seconds ahead of now.
  const int64_t created = host.now() - 3 * base::kDay + 100;
  StandinClient client{host, players::fresh().with([created](standin::Player& player) {
                         player.common().mutable_statics()->set_character_create_time(created);
                       })};
  ASSERT_EQ(rebateOf(client.player(), 1002).rebate_time(), created + 3 * base::kDay);
  // Sets the pending gold directly, in place of paid draws.
  client.edit([](standin::Player& player) {
    for (auto& record : *player.state().mutable_rebate()->mutable_list()) {
      if (record.rebate_id() == 1002) record.set_rebate_tem_money(200);
    }
  });
  const struct {
    int64_t skip;
    const char* request;
    Reply::Error word;
  } cases[] = {
      {0, "id: 1002", Reply::NO_REBATE},    // Not yet released.
      {101, "id: 1003", Reply::NO_REBATE},  // Nothing was paid for ten draws.
      {0, "id: 1002", Reply::NO_ERROR_CODE}, {0, "id: 1002", Reply::NO_REBATE},  // Paid once.
      {0, "id: 5", Reply::NO_REBATE},
  };
  const int64_t gold = client.player().common().money();
  // The skips add up: after the 101 seconds the clock stands one second past the release, and the
  // later cases run at that same moment.
  for (const auto& [skip, request, word] : cases) {
    host.skip(skip);
    client.takeNames();
    EXPECT_EQ((client.ask<proto::QueryDrawCardRebateC2S, Reply>(request).error()), word) << request;
  }
  EXPECT_EQ(client.player().common().money(), gold + 200);
  const auto& record = rebateOf(client.player(), 1002);
  EXPECT_EQ(record.rebate_money(), 0);
  EXPECT_EQ(record.rebate_tem_money(), 0);
  EXPECT_EQ(record.rebate_count(), 1);
  // Counted from the release that was due, not from the payment, which came a second later.
  EXPECT_EQ(record.rebate_time(), created + 4 * base::kDay) << "the next release is a day later";
}

}  // namespace
