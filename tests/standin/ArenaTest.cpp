#include <gmock/gmock.h>

#include "base/Date.h"
#include "protocol/arena.pb.h"
#include "standin/arena.pb.h"
#include "standin/arena/Arena.h"
#include "standin/player/Player.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using Word = proto::ArenaError;
using State = proto::PVPArenaStateS2C;
using Result = proto::PVPArenaFightResultS2C;

// The server's day starts at 10:00; the arena is open every day from 12:00 to 22:00.
constexpr int64_t kNoon = StandinHost::kStartTime + 2 * base::kHour;
constexpr int64_t kClosing = StandinHost::kStartTime + 12 * base::kHour;
// The price has to be named in the request itself; 19 is refused as out of date even when the
// player could pay 20.
constexpr int kSearchCost = 20;

struct StandinArena : testing::Test {
  StandinHost host;

  // Wraps a change of the arena record as a player edit, fit both for a preset before the login
  // and for client.edit after it. The change is captured by value because the edit runs after this
  // function has returned.
  static players::Edit arena(std::function<void(record::Arena&)> change) {
    return [change](standin::Player& player) { change(player.part<record::Arena>()); };
  }
  static const record::Arena& arenaOf(const StandinClient& client) {
    return client.player().part<record::Arena>();
  }
  // Ticks past the match's delay and takes its answer.
  static proto::PVPArenaSearchResultS2C matched(StandinHost& host, StandinClient& client) {
    // The bound is inclusive, so this ticks kMatchDelay + 1 times: a delay of 3 would give four
    // ticks, one beyond the moment the match is due. Single ticks let the server act on every
    // second.
    for (int second = 0; second <= standin::Arena::kMatchDelay; ++second) host.tick(1);
    return client.take<proto::PVPArenaSearchResultS2C>();
  }
  static std::string lineUp(const standin::Player& player) { return players::lineUpText(player); }
};

TEST_F(StandinArena, LoginAndTheWindowsEdgesPushTheStateAndEveryTiersRanking) {
  host.setTime(kNoon - 2);
  // What the login is told is read by the login's own steps.
  StandinClient client(host, players::veteran());
  // From two seconds before noon, three ticks end one second after it, so the opening edge lies
  // inside the ticked span.
  host.tick(3);
  EXPECT_EQ(client.take<State>().state(), State::ARENA_OPEN);
  const auto ranks = client.take<proto::PVPArenaRankS2C>();
  ASSERT_GT(ranks.ranks_size(), 1);
  EXPECT_FALSE(ranks.ranks(0).rank_data().empty()) << "the bots have scores";
  const auto& first = ranks.ranks(0).rank_data();
  // With std::greater as the order, sorted means highest score first; equal scores are allowed.
  EXPECT_TRUE(std::ranges::is_sorted(first, std::greater{}, &proto::PVPArenaBase::score));
  host.tick(1);
  EXPECT_THROW(client.take<State>(), std::runtime_error) << "told once per edge";

  host.setTime(kClosing);
  host.tick(1);
  EXPECT_EQ(client.take<State>().state(), State::ARENA_CLOSE);
}

TEST_F(StandinArena, SearchesAreRefusedOutsideTheWindowBelowTheTiersAndWhenNoneAreLeft) {
  struct Case {
    const char* name;
    int64_t time;
    players::Preset preset;
    Word::Word word;
  };
  const Case cases[] = {
      {"closed", kClosing + base::kHour, players::veteran(), Word::NOT_OPEN_TIME},
      {"too low for any tier", kNoon + base::kHour, players::fresh(), Word::LEVEL_LIMIT},
      {"none left", kNoon + base::kHour, players::veteran().with(arena([](auto& a) { a.set_search(99); })),
       Word::LIMIT_SEARCH},
  };
  // All cases use one host but a new client each. The clock goes from 23:00 back to 13:00 after
  // the first case, and it is set before the client logs in.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    host.setTime(each.time);
    StandinClient client(host, each.preset);
    const auto reply = client.ask<proto::PVPArenaSearchC2S, proto::PVPArenaSearchResultS2C>("cancel: false");
    EXPECT_EQ(reply.error(), each.word);
    EXPECT_EQ(arenaOf(client).search_since(), 0);
    // The count is of searches used, not of those left: 99 means the player is past the limit, and
    // a refusal must leave either starting value as it was.
    EXPECT_EQ(arenaOf(client).search(), each.word == Word::LIMIT_SEARCH ? 99 : 0) << "nothing is spent";
  }
}

TEST_F(StandinArena, ASearchIsMatchedAfterTheDelayOrCancelledBeforeIt) {
  host.setTime(kNoon + base::kHour);
  StandinClient client(host, players::veteran());
  // Sent without waiting, because an accepted search has no immediate answer; only refusals and
  // cancellations are answered at once.
  client.send<proto::PVPArenaSearchC2S>("cancel: false");
  host.tick(1);
  EXPECT_THROW(client.take<proto::PVPArenaSearchResultS2C>(), std::runtime_error) << "not before the delay";
  const auto cancelled = client.ask<proto::PVPArenaSearchC2S, proto::PVPArenaSearchResultS2C>("cancel: true");
  EXPECT_EQ(cancelled.error(), Word::NO_ERROR_CODE);
  EXPECT_TRUE(cancelled.cancel());
  // Runs past the moment when the cancelled search would have been matched, so a search that was
  // still pending would answer here.
  for (int second = 0; second <= standin::Arena::kMatchDelay; ++second) host.tick(1);
  EXPECT_THROW(client.take<proto::PVPArenaSearchResultS2C>(), std::runtime_error) << "a cancelled search";
  EXPECT_EQ(arenaOf(client).search(), 0);

  // Either side attacks, match by match.
  client.send<proto::PVPArenaSearchC2S>("cancel: false");
  const auto first = matched(host, client);
  EXPECT_EQ(first.error(), Word::NO_ERROR_CODE);
  EXPECT_NE(first.target().base().player(), client.player().id());
  EXPECT_EQ(first.target().map().fighttype(), proto::PVP_REAL_TIME);
  EXPECT_FALSE(first.target().cards().card_pos().empty());
  EXPECT_EQ(first.self().base().search(), 1);
  client.send<proto::PVPArenaSearchC2S>("cancel: false");
  // The sides alternate, so the second match must give the opponent the role it did not have in
  // the first.
  EXPECT_NE(matched(host, client).target().isattacker(), first.target().isattacker());
}

TEST_F(StandinArena, TheLayoutBringsTheOpponentsCardsAndTheFightDecidesTheScore) {
  host.setTime(kNoon + base::kHour);
  StandinClient client(host, players::veteran());
  client.send<proto::PVPArenaSearchC2S>("cancel: false");
  const auto match = matched(host, client);
  client.ask<proto::PVPArenaChangeCardC2S, proto::PVPArenaChangeCardResultS2C>(lineUp(client.player()));
  // Sending a layout brings two messages: the reply to the request, taken by ask, and the
  // opponent's cards as a separate push.
  const auto cards = client.take<proto::PVPArenaTargetChangeCardS2C>();
  EXPECT_EQ(cards.target().base().player(), match.target().base().player());

  const auto result = client.ask<proto::PVPArenaFightReqC2S, Result>(lineUp(client.player()));
  EXPECT_EQ(result.type(), Result::FIGHT_NORMAL);
  // The winning levels are the low values of the enum, so anything above WIN_LEVEL_3 is a loss.
  // The outcome is not fixed by the test, which is why the checks below hang on it.
  const bool won = result.result().result_lv() <= proto::FightResult::WIN_LEVEL_3;
  EXPECT_EQ(result.result().has_client_sync(), won) << "a loss carries no sync";
  EXPECT_EQ(arenaOf(client).keep_win(), won ? 1 : 0);
  EXPECT_EQ(arenaOf(client).opponent(), 0);
  // A second fight of the same match finds no opponent.
  EXPECT_THROW((client.ask<proto::PVPArenaFightReqC2S, Result>(lineUp(client.player()))), std::runtime_error);
}

TEST_F(StandinArena, AnOpponentWhoDropsGivesTheWinWithItsSync) {
  host.setTime(kNoon + base::kHour);
  // Marks every player in the world, since the test cannot know whom the search will pick. It runs
  // before the client exists, so the flag is in place for the match.
  host.editWorld([](standin::Game& world) {
    for (const auto* each : world.players().all())
      world.players().at(each->id()).part<record::Arena>().set_leaves_matches(true);
  });
  StandinClient client(host, players::veteran());
  client.send<proto::PVPArenaSearchC2S>("cancel: false");
  // The result is dropped, but the call is needed: it lets the delay pass and takes the match off
  // the waiting messages.
  matched(host, client);
  const int64_t coins = client.player().common().coin();
  client.ask<proto::PVPArenaChangeCardC2S, proto::PVPArenaChangeCardResultS2C>(lineUp(client.player()));
  // No fight was requested. The layout alone makes the opponent leave, and the win arrives as a
  // push.
  const auto result = client.take<Result>();
  EXPECT_EQ(result.type(), Result::FIGHT_DISCONNECT);
  EXPECT_EQ(result.result().result_lv(), proto::FightResult::WIN_LEVEL_1);
  EXPECT_EQ(result.result().client_sync().common().coin(), client.player().common().coin());
  EXPECT_GT(client.player().common().coin(), coins);
}

TEST_F(StandinArena, ABoughtSearchCostsTheTiersPriceOnlyWhenNoneAreLeft) {
  host.setTime(kNoon + base::kHour);
  StandinClient client(host, players::veteran());
  const auto buy = [&](int cost) {
    return client.ask<proto::PVPArenaBuyChanceC2S, proto::PVPArenaBuyChanceResultS2C>(
        fmt::format("cost: {}", cost));
  };
  EXPECT_EQ(buy(kSearchCost).error(), Word::LIMIT_SEARCH) << "searches are left";
  client.edit(arena([](auto& a) { a.set_search(99); }));
  EXPECT_EQ(buy(kSearchCost - 1).error(), Word::UNKNOWN) << "a stale price";
  const int64_t gold = client.player().common().money();
  const auto bought = buy(kSearchCost);
  EXPECT_EQ(bought.error(), Word::NO_ERROR_CODE);
  EXPECT_EQ(client.player().common().money(), gold - kSearchCost);
  EXPECT_EQ(bought.client().common().money(), gold - kSearchCost);
  client.edit([](standin::Player& player) { player.common().set_money(0); });
  // Set again so that the refusal can only be about gold; had the purchase left a search to use,
  // LIMIT_SEARCH could be the answer instead.
  client.edit(arena([](auto& a) { a.set_search(99); }));
  EXPECT_EQ(buy(kSearchCost).error(), Word::NEED_MORE_MONEY);
}

}  // namespace
