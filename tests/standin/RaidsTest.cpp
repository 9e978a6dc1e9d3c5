/*
 * Tests raids between players, from the search for a target to the awards. A raid takes three
 * requests in order: a search stores a target, a check accepts it, and the fight request then
 * sends only the line-up. Tokens, scores, protection and reports are read from the players on the
 * host, often on both sides. The tests build their own clients, because they start with different
 * tokens and scores.
 */
#include <gmock/gmock.h>

#include "base/Date.h"
#include "protocol/battle.pb.h"
#include "protocol/expedition.pb.h"
#include "standin/core/Game.h"
#include "standin/player/Player.h"
#include "standin/player/Players.h"
#include "standin/raids.pb.h"
#include "support/base/LogWatch.h"
#include "support/standin/StandinClient.h"

namespace {

using namespace support;
using Check = proto::FightErrorBS2CS;
using Target = proto::PVPQueryTargetResultS2C;

// The expedition's costs in the tables, in tokens: a search 1, an attack 1, a challenge 3, a revenge 2.
constexpr int kSearch = 1;
constexpr int kAttack = 1;
// The weakest of the made-up players: a level-7 line-up that the veteran always beats.
constexpr char kWeakest[] = "织席少年";

// Gives an edit that can be chained onto a starting player, so the tokens are in place before the
// client's first request.
players::Edit withTokens(int tokens) {
  return [tokens](standin::Player& player) { player.daily().mutable_command()->set_current(tokens); };
}

struct StandinRaids : testing::Test {
  LogWatch log;
  StandinHost host;

  // The text of the player's own line-up is the entire fight request; the target is not in it.
  static std::string fightOf(const standin::Player& player) { return players::lineUpText(player); }
  static int tokens(StandinClient& client) { return client.player().daily().command().current(); }

  // Every other player is under protection, so a search can find only the one named.
  void leaveOpenOnly(const char* nickname) {
    const int64_t until = host.now() + base::kHour;
    host.editWorld([&](standin::Game& game) {
      // The result is used without a check, so the nickname must belong to an existing player.
      const int64_t open = game.players().findByNickname(nickname)->id();
      // Writing 0 for the open player also lifts the protection that a lost raid gave him, so the
      // same target can be found again on a second call.
      for (const standin::Player* each : game.players().all()) {
        game.players()
            .find(each->id())
            ->part<proto::PlayerPVPBaseInfo>()
            .set_protecttime(each->id() == open ? 0 : until);
      }
    });
  }
};

TEST_F(StandinRaids, ASearchIsPaidAndNeedsTheTokensOfAnAttackToo) {
  struct Case {
    int tokens;
    Target::Result result;
    int left;
  };
  // With 2 tokens the search costs 1 and leaves 1 for the attack. With 1 token the search alone
  // could be paid, but it is refused and the token stays.
  for (const Case& c : {Case{kSearch + kAttack, Target::TR_NO_ERROR, kAttack},
                        Case{kSearch + kAttack - 1, Target::TR_NEED_MORE_TOKEN, kSearch + kAttack - 1}}) {
    StandinClient client(host, players::veteran().with(withTokens(c.tokens)));
    const auto found = client.ask<proto::PVPQueryTargetC2S, Target>();
    EXPECT_EQ(found.result(), c.result) << c.tokens;
    EXPECT_EQ(tokens(client), c.left);
    if (c.result != Target::TR_NO_ERROR) continue;
    EXPECT_FALSE(found.target().cards().card_pos().empty()) << "a target defends with its line-up";
    EXPECT_GT(found.target().coin(), 0);
    // The target is remembered with the player, where the later check finds it.
    EXPECT_EQ(client.player().part<record::Raids>().target(), found.target().base().player());
  }
}

TEST_F(StandinRaids, ChecksRefuseWhatIsNotOnOfferAndCostNothing) {
  StandinClient client(host, players::veteran().with(withTokens(10)));
  const auto ranks = client.ask<proto::PVPQueryRankC2S, proto::PVPQueryRankResultS2C>();
  ASSERT_FALSE(ranks.rank().empty());
  const int64_t ranked = ranks.rank(0).player();
  struct Case {
    int64_t target;
    int type;
    Check::Error word;
  };
  // Nothing was searched and nobody has raided the player.
  for (const Case& c :
       {Case{ranked, 0, Check::NOT_FOUND_PVP_TARGET}, Case{ranked, 2, Check::NOT_FOUND_PVP_TARGET},
        Case{client.player().id(), 1, Check::NOT_FOUND_PVP_TARGET}, Case{ranked, 1, Check::NO_ERROR_CODE}}) {
    const auto check = client.ask<proto::PVPFightCheckC2S, Check>(
        fmt::format("target: {} target_type: {}", c.target, c.type));
    EXPECT_EQ(check.error(), c.word) << c.target << " " << c.type;
    // The fight type is filled in for refusals too, not only for the accepted case.
    EXPECT_EQ(check.info().fighttype(), proto::PVP_NORMAL);
  }
  EXPECT_EQ(tokens(client), 10) << "a check pays nothing";

  // A protected player is refused, whatever the list he is on.
  host.editWorld([&](standin::Game& game) {
    // The same request was accepted a moment ago, so the protection is the only thing that can
    // turn it down now.
    game.players().find(ranked)->part<proto::PlayerPVPBaseInfo>().set_protecttime(host.now() + 60);
  });
  EXPECT_EQ(
      (client.ask<proto::PVPFightCheckC2S, Check>(fmt::format("target: {} target_type: 1", ranked)).error()),
      Check::PVP_TARGET_PROTECT);
}

TEST_F(StandinRaids, ARaidIsPaidMovesTheScoresAndIsReportedToBothSides) {
  StandinClient client(host, players::veteran().with(withTokens(10)));
  const auto found = client.ask<proto::PVPQueryTargetC2S, Target>();
  const int64_t target = found.target().base().player();
  ASSERT_EQ(
      (client.ask<proto::PVPFightCheckC2S, Check>(fmt::format("target: {} target_type: 0", target)).error()),
      Check::NO_ERROR_CODE);
  // The fight's own result is the direct reply; the report with its scores arrives as a separate
  // message, taken next.
  const auto result = client.ask<proto::PVPFightReqC2S, proto::FightResult>(fightOf(client.player()));
  EXPECT_TRUE(result.has_result());
  const auto outcome = client.take<proto::PVPFightResultS2C>();
  ASSERT_EQ(outcome.common().reports_size(), 1);
  const auto& report = outcome.common().reports(0).report();
  EXPECT_EQ(report.attacker().player(), client.player().id());
  EXPECT_EQ(report.defender().player(), target);
  EXPECT_GT(report.review_id(), 0) << "the raid can be replayed";
  // Of 10 tokens, 1 went to the search and 1 to the attack, so 8 remain; the check in between was
  // free.
  EXPECT_EQ(tokens(client), 10 - kSearch - kAttack);

  const standin::Player& defender = host.player(target);
  EXPECT_EQ(defender.part<record::Raids>().reports_size(), 1);
  // The searched target may be stronger or weaker, so the outcome is read from the report and the
  // expectations follow it.
  const bool won = report.result().result() == 2;
  EXPECT_EQ(defender.part<record::Raids>().enemies_size(), won ? 1 : 0)
      << "a winner becomes the loser's enemy";
  // Only a defender who lost gets protection; one who held out stays open to further raids.
  EXPECT_EQ(defender.part<proto::PlayerPVPBaseInfo>().protecttime() > host.now(), won);
  // The target is spent: a second fight needs a new search.
  EXPECT_EQ(
      (client.ask<proto::PVPFightCheckC2S, Check>(fmt::format("target: {} target_type: 0", target)).error()),
      Check::NOT_FOUND_PVP_TARGET);
}

// The first rank ends at 59 points, and a win gives 12; the second rank's first reach pays 20 gold.
TEST_F(StandinRaids, ARankReachedForTheFirstTimePaysItsAwardOnce) {
  // A score of 55 is still in the first rank, and one win brings it to 67, past the end at 59.
  StandinClient client(host, players::veteran().with(withTokens(60)).with([](standin::Player& player) {
    player.part<proto::PlayerPVPBaseInfo>().set_source(55);
  }));
  const auto source = [&client] { return client.player().part<proto::PlayerPVPBaseInfo>().source(); };
  // A raid on a target that cannot win lifts the score past 59.
  const auto winARaid = [&] {
    // Repeated before each raid, because the previous win has put this target under protection.
    leaveOpenOnly(kWeakest);
    const auto found = client.ask<proto::PVPQueryTargetC2S, Target>();
    ASSERT_EQ(found.target().base().name(), kWeakest);
    ASSERT_EQ((client.ask<proto::PVPFightCheckC2S, Check>(
                   fmt::format("target: {} target_type: 0", found.target().base().player())))
                  .error(),
              Check::NO_ERROR_CODE);
    EXPECT_EQ((client.ask<proto::PVPFightReqC2S, proto::FightResult>(fightOf(client.player())).result_lv()),
              proto::FightResult::WIN_LEVEL_2);
    client.take<proto::PVPFightResultS2C>();
    ASSERT_EQ(source(), 55 + 12);
  };
  const int64_t gold = client.player().common().money();
  winARaid();
  EXPECT_EQ(client.player().common().money(), gold + 20);
  EXPECT_EQ(client.player().part<record::Raids>().best_rank(), 2);

  // Only the score is put back; the best rank stays at 2. The second climb from 55 to 67 therefore
  // reaches nothing new.
  client.edit([](standin::Player& player) { player.part<proto::PlayerPVPBaseInfo>().set_source(55); });
  winARaid();
  EXPECT_EQ(client.player().common().money(), gold + 20) << "a rank reached again pays nothing";
}

// The day's score tiers begin at 20 and 50.
TEST_F(StandinRaids, TheDailyAwardNeedsAScoreAndATierOfTheDayAndComesOncePerDay) {
  using Reply = proto::PVPAwardResultS2C;
  StandinClient client(host, players::veteran());
  EXPECT_EQ((client.ask<proto::PVPAwardC2S, Reply>("type: DAY_WIN_AWARD").error()), Reply::NO_AWARD);
  // An overall score alone is not enough: the day's score is still zero, so the next request is
  // refused as well.
  client.edit([](standin::Player& player) { player.part<proto::PlayerPVPBaseInfo>().set_source(120); });
  EXPECT_EQ((client.ask<proto::PVPAwardC2S, Reply>("type: DAY_WIN_AWARD").error()), Reply::NO_AWARD)
      << "nothing scored today";
  // A day's score of 60 passes both 20 and 50, so the second tier is the one paid.
  client.edit([](standin::Player& player) { player.part<proto::PlayerPVPBaseInfo>().set_dayscore(60); });
  const int64_t coins = client.player().common().coin();
  EXPECT_EQ((client.ask<proto::PVPAwardC2S, Reply>("type: DAY_WIN_AWARD").error()), Reply::NO_ERROR_CODE);
  EXPECT_EQ(client.player().common().coin(), coins + 8000) << "the second tier's coins";
  // The scores are unchanged since the payment, so this refusal comes from the award having been
  // taken today.
  EXPECT_EQ((client.ask<proto::PVPAwardC2S, Reply>("type: DAY_WIN_AWARD").error()), Reply::NO_AWARD);
}

}  // namespace
