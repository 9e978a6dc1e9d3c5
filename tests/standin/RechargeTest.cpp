#include <gtest/gtest.h>

#include <filesystem>

#include "standin/Server.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"
#include "standin/recharge/Recharge.h"
#include "support/standin/StandinHost.h"

namespace {

using namespace support;

constexpr int kGoldPack = 2;  // 60 gold, and 6 more on every purchase after the first.

// The desk's file and the game's store are kept apart: either may be lost while the other stays. Each order
// is credited once, whichever the host still has.
TEST(StandinRecharge, OrdersTakenAfterTheDeskLosesItsFileAreStillCredited) {
  StandinHost host;
  const auto account = host.createAccount(players::veteran());
  const auto gold = [&] {
    const auto& common = host.player(account.playerId).common();
    return common.money() + common.point();
  };
  const auto order = [&] {
    host.server().game().feature<standin::Recharge>().desk().take(
        {.playerId = account.playerId, .goodsId = kGoldPack});
    host.tick(1);
  };

  const int64_t before = gold();
  order();
  order();
  ASSERT_EQ(gold(), before + 120 + 66) << "the first purchase doubles the pack";

  host.stop();
  for (const char* file :
       {"orders.sqlite", "orders.sqlite-wal", "orders.sqlite-shm", "orders.sqlite-journal"})
    std::filesystem::remove(host.dataFolder() / file);
  host.start();
  order();
  EXPECT_EQ(gold(), before + 120 + 2 * 66) << "an order on the desk's new file";

  host.restart();
  order();
  EXPECT_EQ(gold(), before + 120 + 3 * 66) << "and after a restart that kept both files";
}

}  // namespace
