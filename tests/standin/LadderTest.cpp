#include <gmock/gmock.h>

#include "base/Date.h"
#include "config/deed.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/rank_match.pb.h"
#include "standin/core/Game.h"
#include "standin/ladder.pb.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using Check = proto::FightErrorBS2CS;
using Word = proto::RankMatchError;

// The ladder's rules in the tables: five tries, five minutes' cooldown, 20 gold to clear it, 50 for a try.
constexpr int kTries = 5;
constexpr int64_t kCooldown = 300;
constexpr int kClearCost = 20;
constexpr int kTryCost = 50;
// A made-up player below challenges the place every half hour.
constexpr int64_t kChallengeEvery = 30 * base::kMinute;

struct StandinLadder : testing::Test, base::Owner {
  // Declared before the host, so it is built first and destroyed last, and is there for the host's
  // whole life.
  LogWatch log;
  StandinHost host;

  // Sets the purse to exactly this amount instead of adding to it, so a test can place a player
  // one coin short of a price.
  static players::Edit withGold(int64_t gold) {
    return [gold](standin::Player& player) { player.common().set_money(gold); };
  }
  // A fight request in protobuf text form. Unlike the check, which names just the target, it also
  // carries the player's line-up.
  static std::string fightOf(const standin::Player& player, int64_t target) {
    return fmt::format("target: {} {}", target, players::lineUpText(player));
  }
};

TEST_F(StandinLadder, ANewcomerJoinsAtTheFootAndIsOfferedTheThreePlacesAbove) {
  StandinClient client(host, players::veteran());
  const auto self = client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>().self();
  const int own = self.base().rank();
  // Three places above can be offered only to someone who stands fourth or lower.
  EXPECT_GT(own, 3);
  EXPECT_EQ(self.base().max_count(), kTries);
  EXPECT_EQ(self.base().use_count(), 0);

  const auto offer = client.ask<proto::PVPRankMatchSearchC2S, proto::PVPRankMatchSearchResultS2C>();
  ASSERT_EQ(offer.targets_size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The offer runs from the highest place to the nearest: a player at 20 would see 17, 18 and
    // 19, so targets(2) stands directly above.
    EXPECT_EQ(offer.targets(i).base().rank(), own - 3 + i);
    EXPECT_FALSE(offer.targets(i).card().card_pos().empty()) << "each defends with a line-up";
  }

  const auto check = client.ask<proto::PVPRankMatchFightCheckC2S, Check>(
      fmt::format("target: {}", offer.targets(0).base().id()));
  EXPECT_EQ(check.error(), Check::NO_ERROR_CODE);
  EXPECT_EQ(check.info().fighttype(), proto::PVP_RANK_MATCH);
  // The check already tells the client whom it will face, one entry for each card in the
  // defender's line-up.
  EXPECT_EQ(check.info().target_size(), offer.targets(0).card().card_pos_size());
  EXPECT_EQ((client.ask<proto::PVPRankMatchFightCheckC2S, Check>("target: 999999").error()),
            Check::NOT_RANK_TARGET);
}

TEST_F(StandinLadder, AFightCostsATryStartsTheCooldownAndIsReported) {
  StandinClient client(host, players::veteran().with(withGold(kClearCost + kTryCost)));
  client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>();
  const auto offer = client.ask<proto::PVPRankMatchSearchC2S, proto::PVPRankMatchSearchResultS2C>();
  const int64_t target = offer.targets(2).base().id();

  const auto result =
      client.ask<proto::PVPRankMatchFightReqC2S, proto::FightResult>(fightOf(client.player(), target));
  EXPECT_TRUE(result.has_result());
  // One request brings two messages: the battle itself, and then what it did to the ladder.
  const auto outcome = client.take<proto::PVPRankMatchFightResultS2C>();
  EXPECT_EQ(outcome.self().base().use_count(), 1);
  EXPECT_EQ(outcome.self().base().last_time(), host.now());
  EXPECT_EQ(outcome.report().content().defender_rank(), offer.targets(2).base().rank());
  EXPECT_GT(outcome.report().content().review_id(), 0);
  EXPECT_EQ(outcome.target().targets_size(), 3);
  // The test does not depend on who wins. The report must agree with the battle, with 2 for a win
  // by the attacker and 5 for a loss, and a winner must hold the target's former place.
  const bool isWon = result.result_lv() == proto::FightResult::WIN_LEVEL_2;
  EXPECT_EQ(outcome.report().content().result(), isWon ? 2 : 5);
  if (isWon) {
    EXPECT_EQ(outcome.self().base().rank(), offer.targets(2).base().rank());
  }

  // The next challenge waits out the cooldown, unless it is cleared.
  const int64_t next = outcome.target().targets(0).base().id();
  // Asks about an opponent from the offer that came with the fight's outcome, since a win moves
  // the player and with it the places above.
  const auto check = [&] {
    return client.ask<proto::PVPRankMatchFightCheckC2S, Check>(fmt::format("target: {}", next)).error();
  };
  EXPECT_EQ(check(), Check::IS_IN_CD_TIME);
  // Exactly 300 seconds after the fight the cooldown is over; the last second is not counted as
  // waiting.
  host.skip(kCooldown);
  EXPECT_EQ(check(), Check::NO_ERROR_CODE);
  const auto reports = client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>().reports();
  ASSERT_EQ(reports.size(), 1);
  // The stored report is the one that was pushed after the fight, not a second one.
  EXPECT_EQ(reports[0].content().report_id(), outcome.report().content().report_id());
}

TEST_F(StandinLadder, ClearingAndBuyingArePaidAndRefusedWithoutCost) {
  struct Case {
    const char* what;
    int64_t gold;
    // Seconds since the last fight: 10 is well inside the cooldown, while kCooldown is the first
    // second at which there is nothing left to clear.
    int64_t lastFight;  // Before now.
    int used;
    bool buy;
    Word::Word word;
  };
  const Case cases[] = {
      {"a clear in the cooldown", kClearCost, 10, 1, false, Word::NO_ERROR_CODE},
      {"a clear without a cooldown", kClearCost, kCooldown, 1, false, Word::NOT_NEED_CLEAR},
      {"a clear too dear", kClearCost - 1, 10, 1, false, Word::NEED_MORE_MONEY},
      {"a try bought", kTryCost, 10, kTries, true, Word::NO_ERROR_CODE},
      {"a try too dear", kTryCost - 1, 10, kTries, true, Word::NEED_MORE_MONEY},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    StandinClient client(host, players::veteran().with(withGold(each.gold)));
    // The query comes before the edit, so that the player has joined the ladder by the time the
    // last fight and the used tries are written over.
    client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>();
    client.edit([&](standin::Player& player) {
      auto& ladder = player.part<record::Ladder>();
      ladder.set_last_time(host.now() - each.lastFight);
      ladder.set_use_count(each.used);
    });
    // The two requests have replies of different types, so the lambda, called on the spot, reduces
    // either to its error and its player entry.
    const auto paid = [&]() -> std::pair<Word::Word, proto::PVPRankMatchPlayer> {
      if (each.buy) {
        const auto reply = client.ask<proto::PVPRankMatchBuyCountC2S, proto::PVPRankMatchBuyCountResultS2C>();
        return {reply.error(), reply.base()};
      }
      const auto reply = client.ask<proto::PVPRankMatchClearCDC2S, proto::PVPRankMatchClearCDResultS2C>();
      return {reply.error(), reply.base()};
    }();
    EXPECT_EQ(paid.first, each.word);
    const bool isPaid = each.word == Word::NO_ERROR_CODE;
    // A paying player holds exactly the price and ends with 0. A refused one keeps everything: 19
    // gold stays 19 when a clear costs 20.
    EXPECT_EQ(client.player().common().money(), isPaid ? 0 : each.gold);
    EXPECT_EQ(paid.second.has_base(), isPaid);
    if (isPaid && each.buy) {
      // A bought try raises the day's limit from 5 to 6; the count of used tries is a separate
      // field.
      EXPECT_EQ(paid.second.base().max_count(), kTries + 1);
    }
    if (isPaid && !each.buy) {
      // Zero stands for no last fight, which ends the cooldown.
      EXPECT_EQ(paid.second.base().last_time(), 0);
    }
  }
}

TEST_F(StandinLadder, WithoutTriesTheCheckIsRefusedAndANewDayGivesThemBack) {
  StandinClient client(host, players::veteran());
  client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>();
  const auto offer = client.ask<proto::PVPRankMatchSearchC2S, proto::PVPRankMatchSearchResultS2C>();
  client.edit([](standin::Player& player) { player.part<record::Ladder>().set_use_count(kTries); });
  const std::string target = fmt::format("target: {}", offer.targets(0).base().id());
  EXPECT_EQ((client.ask<proto::PVPRankMatchFightCheckC2S, Check>(target).error()), Check::NO_FIGHT_TIMES);
  // A whole day's skip passes a change of day at whatever hour it starts. The tick after it gives
  // the server a turn in which to notice and push the fresh count.
  host.skip(base::kDay);
  host.tick(1);
  const auto push = client.take<proto::PVPRankMatchSyncS2C>();
  EXPECT_EQ(push.self().base().use_count(), 0);
  EXPECT_EQ((client.ask<proto::PVPRankMatchFightCheckC2S, Check>(target).error()), Check::NO_ERROR_CODE);
}

// A player's place is kept among the deeds, in a list that may be too short to have the entry.
// Such a player has no place, which is returned as 0.
int64_t placeOf(const standin::Player& player) {
  const auto& deeds = player.part<record::Deeds>().count();
  return cfg::LADDER_PLACE < deeds.size() ? deeds[cfg::LADDER_PLACE] : 0;
}

// The player takes the place of the made-up player at `place`, and the challenger stands just below.
void standAbove(StandinHost& host, int64_t playerId, int place, const char* challenger) {
  // Both players must exist, as the pointers are followed unchecked. If the challenger stood at 40
  // and `place` is 16, the holder of 16 goes to 40, the player to 16 and the challenger to 17.
  host.editWorld([&](standin::Game& game) {
    standin::Player& player = *game.players().find(playerId);
    standin::Player& below = *game.players().findByNickname(challenger);
    for (const standin::Player* each : game.players().all()) {
      // The list gives read-only players, so each is looked up again by id to be edited.
      standin::Player& other = *game.players().find(each->id());
      // Has to run before the challenger's own place is overwritten below, because that old place
      // is what the former holder receives.
      if (placeOf(other) == place) other.deeds().set(cfg::LADDER_PLACE, placeOf(below));
    }
    player.deeds().set(cfg::LADDER_PLACE, place);
    below.deeds().set(cfg::LADDER_PLACE, place + 1);
  });
}

TEST(StandinLadderChallenges, AMadeUpPlayerBelowChallengesThePlaceEveryHalfHour) {
  struct Case {
    const char* challenger;
    bool takesThePlace;
  };
  // The weakest of the made-up players cannot beat the veteran's line-up; the strongest always does.
  const Case cases[] = {{"织席少年", false}, {"卧龙听雨", true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.challenger);
    LogWatch log;
    // A new host for each case, so that the places and reports of the first cannot reach the
    // second.
    StandinHost host;
    StandinClient client(host, players::veteran());
    client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>();
    constexpr int kPlace = 16;
    standAbove(host, client.account().playerId, kPlace, each.challenger);
    // The half hour is measured from this tick. Skipping 1798 seconds and ticking once makes 1799,
    // still too early; the next tick makes 1800 and brings the challenge.
    host.tick(1);
    host.skip(kChallengeEvery - 2);
    host.tick(1);
    EXPECT_THAT(client.takeNames(), testing::Not(testing::Contains("PVPRankMatchSyncS2C")))
        << "not before the half hour";
    host.tick(1);

    const auto push = client.take<proto::PVPRankMatchSyncS2C>();
    ASSERT_EQ(push.report_size(), 1);
    const auto& report = push.report(0);
    EXPECT_EQ(report.attacker().name(), each.challenger);
    EXPECT_EQ(report.defender().base().id(), client.account().playerId);
    // The result is told from the attacker's side, so 2 means that the defending player lost.
    EXPECT_EQ(report.content().result(), each.takesThePlace ? 2 : 5);
    // The report gives the ranks as they were before the fight, 17 against 16, even when the two
    // then change places.
    EXPECT_EQ(report.content().attacker_rank(), kPlace + 1);
    EXPECT_EQ(report.content().defender_rank(), kPlace);
    EXPECT_GT(report.content().review_id(), 0) << "the challenge can be replayed";
    const int own = each.takesThePlace ? kPlace + 1 : kPlace;
    EXPECT_EQ(push.self().base().rank(), own);
    // A successful defence counts as a win for the player.
    EXPECT_EQ(push.self().base().total_win(), each.takesThePlace ? 0 : 1);
    EXPECT_EQ(push.self().base().use_count(), 0) << "defending costs no try";

    int64_t challengerPlace = 0;
    host.editWorld([&](standin::Game& game) {
      challengerPlace = placeOf(*game.players().findByNickname(each.challenger));
    });
    EXPECT_EQ(challengerPlace, each.takesThePlace ? kPlace : kPlace + 1);
    const auto reports =
        client.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>().reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].content().report_id(), report.content().report_id());

    // Beaten, the challenger comes back in half an hour; a player who lost the place has nobody below.
    host.skip(kChallengeEvery);
    host.tick(1);
    // The second report is the returning challenger's; the player who fell to 17 still has the
    // first one alone.
    EXPECT_EQ(client.player().part<record::Ladder>().reports_size(), each.takesThePlace ? 1 : 2);
  }
}

TEST_F(StandinLadder, NobodyChallengesAPlayerWithoutAPlaceOrAtTheFoot) {
  // The two differ only in that this player sends no ladder query and so is given no place.
  StandinClient stranger(host, players::veteran());
  StandinClient lowest(host, players::veteran());
  lowest.ask<proto::PVPRankMatchQueryC2S, proto::PVPRankMatchQueryResultS2C>();
  // Three hours would hold six challenges at one every half hour, and the tick after each skip
  // gives the server a chance to start one.
  for (int hour = 0; hour < 3; ++hour) {
    host.skip(base::kHour);
    host.tick(1);
  }
  EXPECT_EQ(placeOf(stranger.player()), 0) << "who never came to the ladder has no place";
  EXPECT_EQ(stranger.player().part<record::Ladder>().reports_size(), 0);
  EXPECT_EQ(lowest.player().part<record::Ladder>().reports_size(), 0) << "at the foot nobody stands below";
  EXPECT_THAT(lowest.takeNames(), testing::Not(testing::Contains("PVPRankMatchSyncS2C")));
}

}  // namespace
