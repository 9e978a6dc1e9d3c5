#include <gtest/gtest.h>

#include <fmt/format.h>

#include <ctime>

#include "standin/Server.h"
#include "standin/core/Game.h"
#include "support/standin/StandinHost.h"

namespace {

using support::StandinHost;

constexpr int kTicks = 20;

// What a tick costs a stand-in with nobody online: the records that it stores, and the time that it takes of
// the thread that ticks it.
struct TickCost {
  double records = 0;
  double microseconds = 0;
};

double threadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Guests, each as a player who made one and left would leave it.
TickCost idleTickWith(int guests) {
  StandinHost host;
  host.editWorld([&](standin::Game& game) {
    for (int guest = 0; guest < guests; ++guest) game.createPlayer(fmt::format("guest-{}", guest));
  });
  host.tick(1);
  const auto recordsSaved = [&] {
    int64_t records = 0;
    host.editWorld([&](standin::Game& game) { records = game.players().recordsSaved(); });
    return records;
  };
  const int64_t recordsBefore = recordsSaved();
  const double before = threadMicroseconds();
  for (int tick = 0; tick < kTicks; ++tick) host.tick(1);
  return {.records = static_cast<double>(recordsSaved() - recordsBefore) / kTicks,
          .microseconds = (threadMicroseconds() - before) / kTicks};
}

// Nobody online, and nothing due: what the stand-in does once a second must follow the players online, not
// those it has stored. The time is the tick's own, which a busy machine stretches little; a larger heap costs
// a little of itself, while a tick that walked every player took hundreds of times as long.
TEST(StandinStoredPlayers, AServerWithManyStoredPlayersIdlesAsOneWithAFew) {
  const TickCost few = idleTickWith(20);
  const TickCost many = idleTickWith(20'000);
  EXPECT_LE(many.records, few.records);
  EXPECT_LT(many.microseconds, 5 * few.microseconds + 2000)
      << "a tick took " << many.microseconds << " µs against " << few.microseconds << " µs";
}

}  // namespace
