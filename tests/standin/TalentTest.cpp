/*
 * Tests the talent tree and the talent bank, both of which rise over time at a price. Requests go
 * through a client, and costs are checked as differences in the player's balances against the rows
 * of the configuration. Time moves by skipping the host's clock, and a finished rise takes effect
 * when the client next queries the talents. Gold can replace missing points or the time left, and
 * the expected prices are computed here with the same rounding up.
 */
#include <gmock/gmock.h>

#include "config/talent.pb.h"
#include "protocol/talent.pb.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using schema::AllConfig;
using Error = proto::TalentError;
using RaiseReply = proto::TalentLevelUpResultS2C;

constexpr int kFirst = 101101;     // The first attack talent at level 1.
constexpr int kRequires = 102101;  // Needs points spent in the tree.

using FinishReply = proto::TalentClearCDResultS2C;
using BankReply = proto::TalentBankLevelUpResultS2C;

struct StandinTalents : testing::Test {
  LogWatch log;
  StandinHost host;
  StandinClient client{host, players::veteran()};

  // The whole talent state and not just the bank's level: the points, the talents learned and the
  // rises under way are in it too.
  const proto::Talent& bank() const { return client.player().state().talent(); }
  int64_t gold() const { return client.player().common().money(); }
  int64_t coins() const { return client.player().common().coin(); }
  void setPoints(int64_t points) {
    client.edit(
        [points](standin::Player& player) { player.state().mutable_talent()->set_talent_point(points); });
  }
  // With `buying` set, gold may make up for missing points; without it, a shortfall is refused.
  RaiseReply raise(int talent, bool buying) {
    return client.ask<proto::TalentLevelUpC2S, RaiseReply>(
        fmt::format("talent: {} cost: {}", talent, buying ? "true" : "false"));
  }
  // Takes the request as text because a talent has to be named and the bank has not.
  Error::Code finish(const std::string& text) {
    return client.ask<proto::TalentClearCDC2S, FinishReply>(text).error();
  }
  Error::Code raiseBank() { return client.ask<proto::TalentBankLevelUpC2S, BankReply>().error(); }
  // The query does more than read: it also completes the rises whose time has passed and returns
  // the talents learned that way.
  proto::TalentDataQueryResultS2C settle() {
    return client.ask<proto::TalentDataQueryC2S, proto::TalentDataQueryResultS2C>();
  }
};

TEST_F(StandinTalents, ARaiseIsRefusedWithItsWordAndLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    std::function<void(standin::Player&)> prepare;
    int talent;
    bool buying;
    Error::Code word;
  };
  // Each row spoils one condition of an otherwise able veteran. The rows that are not about points
  // or coins have buying on, so that missing points alone do not decide the answer.
  const std::vector<Case> cases{
      {"points short, not buying", [](auto& p) { p.state().mutable_talent()->set_talent_point(0); }, kFirst,
       false, Error::NEED_MORE_POINT},
      {"coins short, not buying",
       [](auto& p) {
         p.common().set_coin(0);
         p.state().mutable_talent()->set_talent_point(1000);
       },
       kFirst, false, Error::NEED_MORE_COIN},
      {"too little gold to buy",
       [](auto& p) {
         p.state().mutable_talent()->set_talent_point(0);
         p.common().set_money(0);
       },
       kFirst, true, Error::NEED_MORE_MONEY},
      {"not the current level", [](auto&) {}, kFirst + 1, true, Error::TALENT_ID_NOT_LEARN},
      {"no such talent", [](auto&) {}, 42, true, Error::NOT_FOUND_TALENT},
      {"too few points spent in the tree", [](auto&) {}, kRequires, true, Error::NEED_USED_MORE_POINT},
      {"another one rises",
       [](auto& p) {
         // A rise already under way for another talent, which blocks a second one.
         auto& rise = *p.state().mutable_talent()->add_talent_up();
         rise.set_talent_id(101202);
         rise.set_talent_up_time(1);
       },
       kFirst, true, Error::OTHER_TALENT_LEVEL_UP},
      {"player level too low", [](auto& p) { p.common().set_level(1); }, kFirst, true,
       Error::PLAYER_LEVEL_LIMIT},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Each row gets a player of its own, so what one row prepares cannot cause the refusal of the
    // next.
    StandinClient one{host, players::veteran().with(test.prepare)};
    // A copy on purpose: a reference would follow the player's state, and the comparison below
    // would prove nothing.
    const proto::PlayerBaseInformation before = one.player().state();
    const auto reply = one.ask<proto::TalentLevelUpC2S, RaiseReply>(
        fmt::format("talent: {} cost: {}", test.talent, test.buying ? "true" : "false"));
    EXPECT_EQ(reply.error(), test.word);
    // Comparing the text form covers every field of the talent state at once, not just the points.
    EXPECT_EQ(one.player().state().talent().DebugString(), before.talent().DebugString());
    EXPECT_EQ(one.player().common().money(), before.common().money());
    EXPECT_EQ(one.player().common().coin(), before.common().coin());
  }
}

TEST_F(StandinTalents, GoldBuysTheShortfallAtItsShareAndTheRiseEndsOnTheClock) {
  const auto& row = AllConfig::talent().at(kFirst);
  // The player is given two points, so the talent must need more for there to be a shortfall to
  // buy.
  ASSERT_GT(row.talent_point(), 2);
  setPoints(2);
  const int64_t goldBefore = gold(), coinsBefore = coins();
  ASSERT_EQ(raise(kFirst, true).error(), Error::NO_ERROR_CODE);
  // The missing points' share of the full price, rounded up: at a price of 10 for 3 points with 2
  // in hand, (10 * 1 + 2) / 3 gives 4, not 3.
  const int64_t share =
      (row.point_cost() * (row.talent_point() - 2) + row.talent_point() - 1) / row.talent_point();
  EXPECT_EQ(goldBefore - gold(), share);
  EXPECT_EQ(coinsBefore - coins(), row.cost());
  // The points in hand are spent first, and gold pays for the rest alone.
  EXPECT_EQ(bank().talent_point(), 0);
  ASSERT_EQ(bank().talent_up_size(), 1);
  // The entry names the level being reached, one above the level that was asked for.
  EXPECT_EQ(bank().talent_up(0).talent_id(), kFirst + 1);

  // Asked too early, nothing is learned.
  EXPECT_THAT(settle().talent_up(), testing::IsEmpty());
  host.skip(row.talent_next_level_time());
  EXPECT_THAT(settle().talent_up(), testing::ElementsAre(kFirst + 1));
  EXPECT_THAT(bank().talent_list(), testing::Contains(kFirst + 1));
  EXPECT_EQ(bank().talent_up_size(), 0);
}

TEST_F(StandinTalents, FinishingARiseCostsTheShareOfTimeLeftAndTheBanksTheWholePrice) {
  const auto& row = AllConfig::talent().at(kFirst);
  setPoints(1000);
  ASSERT_EQ(raise(kFirst, false).error(), Error::NO_ERROR_CODE);
  host.skip(row.talent_next_level_time() / 3);
  // Subtracting the same rounded third that was skipped keeps the two parts equal to the whole: of
  // 100 seconds 33 pass and 67 are left.
  const int64_t left = row.talent_next_level_time() - row.talent_next_level_time() / 3;
  int64_t before = gold();
  // The request names the level the talent rises from, although the entry under way holds the next
  // one.
  EXPECT_EQ(finish(fmt::format("type: TALENT_SKILL talent: {}", kFirst)), Error::NO_ERROR_CODE);
  // Rounded up again: with a price of 10 and 67 of 100 seconds left, (670 + 99) / 100 gives 7.
  EXPECT_EQ(before - gold(),
            (row.clear_cd_cost() * left + row.talent_next_level_time() - 1) / row.talent_next_level_time());
  EXPECT_THAT(bank().talent_list(), testing::Contains(kFirst + 1));
  EXPECT_EQ(finish(fmt::format("type: TALENT_SKILL talent: {}", kFirst)), Error::TALENT_NOT_LEVEL_UP);

  const int level = bank().talent_bank();
  // The row of the current level holds the price and the time of the rise to the next, so it is
  // looked up before the bank rises.
  const auto& bankRow = AllConfig::bank_levelup_time().at(level);
  const int64_t coinsBefore = coins();
  EXPECT_EQ(raiseBank(), Error::NO_ERROR_CODE);
  EXPECT_EQ(coinsBefore - coins(), bankRow.money_cost());
  EXPECT_EQ(raiseBank(), Error::BANK_IN_LEVEL_UP);
  // Stops one second before the end, where a price by time left would have shrunk to almost
  // nothing; the bank still takes its full one.
  host.skip(bankRow.next_level_time() - 1);
  before = gold();
  EXPECT_EQ(finish("type: TALENT_BANK"), Error::NO_ERROR_CODE);
  EXPECT_EQ(before - gold(), bankRow.clear_cd_cost());
  EXPECT_EQ(bank().talent_bank(), level + 1);
  EXPECT_EQ(finish("type: TALENT_BANK"), Error::BANK_NOT_LEVEL_UP);
}

TEST_F(StandinTalents, TheBankRisesOnlyWhenAskedOnceItsTimeHasPassed) {
  const int level = bank().talent_bank();
  ASSERT_EQ(raiseBank(), Error::NO_ERROR_CODE);
  host.skip(AllConfig::bank_levelup_time().at(level).next_level_time());
  // The time is up but nobody has asked, so the level must not have moved yet; the query below
  // completes the rise.
  EXPECT_EQ(bank().talent_bank(), level);
  settle();
  EXPECT_EQ(bank().talent_bank(), level + 1);
  // Zero means that no rise is under way.
  EXPECT_EQ(bank().bank_level_up_time(), 0);
}

}  // namespace
