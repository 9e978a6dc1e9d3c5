/*
 * Plays both the ladder screen and its server against the one shared PvpRankMatch. A test calls a
 * request method, feeds in a reply with receive, then looks at what was sent, shown or opened as a
 * result. Replies build on each other within a test, so their order matters: a payment comes
 * before the fight check, and the check's answer before the battle opens.
 */
#include <functional>
#include <tuple>

#include "client/model/Routes.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "protocol/battle.pb.h"
#include "protocol/home.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::IsEmpty;

class RankMatchModel : public support::ModelTest {
protected:
  RankMatchModel() { logIn(); }
  static PvpRankMatch& model() { return PvpRankMatch::Instance(); }
  // Id 7 is the number that later shows up as the target of the fight check and of the fight. As a
  // fixture member it outlives the requests that are given its address.
  const RankMatchPlayer opponent{support::parse<proto::PVPRankMatchPlayer>("base { id: 7 }")};
};

TEST_F(RankMatchModel, APaymentGoesOnToTheFightOnlyForAnOpponent) {
  model().reqPVPRankMatchClearCDC2S();
  // No opponent came with this request, so the paid cooldown must not lead to a fight check. Its
  // numbers, 5 used of 5, leave 0 tries.
  receive<proto::PVPRankMatchClearCDResultS2C>(
      "error: NO_ERROR_CODE base { base { use_count: 5 max_count: 5 } }");
  model().reqPVPRankMatchBuyCountC2S(&opponent);
  // The refusal carries a max_count of 9, yet the tries left stay at 0: numbers in a refused reply
  // are not taken over.
  receive<proto::PVPRankMatchBuyCountResultS2C>("error: NEED_MORE_MONEY base { base { max_count: 9 } }");
  EXPECT_THAT(takeSent<proto::PVPRankMatchFightCheckC2S>(), IsEmpty());
  EXPECT_EQ(model().getSelfPlayer()->getRemainCountToday(), 0);

  model().reqPVPRankMatchBuyCountC2S(&opponent);
  // The reply names nobody, so target 7 can come only from the opponent handed over with the
  // request.
  receive<proto::PVPRankMatchBuyCountResultS2C>("error: NO_ERROR_CODE");
  EXPECT_EQ(takeSent<proto::PVPRankMatchFightCheckC2S>().at(0).target(), 7);
  // FightErrorBS2CS is shared by several kinds of fight. The one for PVE_NORMAL has to pass the
  // ladder by, and the opponent must still be remembered for the fight request below, which is
  // made with an empty argument.
  receive<proto::FightErrorBS2CS>("error: STAGE_CLOSE info { fightType: PVE_NORMAL }");
  receive<proto::FightErrorBS2CS>("error: NO_ERROR_CODE info { fightType: PVP_RANK_MATCH }");
  EXPECT_TRUE(std::holds_alternative<fight::RankMatch>(navigator.take<route::Battle>().value().start));
  model().reqPVPRankMatchFightReqC2S({});
  EXPECT_EQ(takeSent<proto::PVPRankMatchFightReqC2S>().at(0).target(), 7);
}

// Each request that the player waits for holds the spinner until its own reply, whatever that says.
TEST_F(RankMatchModel, EachLadderRequestHoldsTheSpinnerUntilItsReply) {
  const std::vector<std::tuple<std::string, std::function<void()>, std::function<void()>>> requests{
      {"query", [] { model().reqPVPRankMatchQueryC2S(); },
       [this] { receive<proto::PVPRankMatchQueryResultS2C>(); }},
      {"search", [] { model().reqPVPRankMatchSearchC2S(); },
       [this] { receive<proto::PVPRankMatchSearchResultS2C>(); }},
      {"fight check", [this] { model().reqPVPRankMatchFightCheckC2S(opponent); },
       [this] { receive<proto::FightErrorBS2CS>("error: STAGE_CLOSE info { fightType: PVP_RANK_MATCH }"); }},
      {"fight", [] { model().reqPVPRankMatchFightReqC2S({}); },
       [this] { receive<proto::PVPRankMatchFightResultS2C>(); }},
      {"cooldown", [] { model().reqPVPRankMatchClearCDC2S(); },
       [this] { receive<proto::PVPRankMatchClearCDResultS2C>("error: NEED_MORE_MONEY"); }},
      {"try", [] { model().reqPVPRankMatchBuyCountC2S(); },
       [this] { receive<proto::PVPRankMatchBuyCountResultS2C>("error: NEED_MORE_MONEY"); }},
  };
  for (const auto& [name, send, reply] : requests) {
    send();
    EXPECT_TRUE(prompts.isLoading) << name;
    reply();
    EXPECT_FALSE(prompts.isLoading) << name;
  }
  // With false the search runs in the background and takes no spinner.
  model().reqPVPRankMatchSearchC2S(false);
  EXPECT_FALSE(prompts.isLoading);
}

TEST_F(RankMatchModel, AResultAmongTheTopThreeRefreshesTheRanking) {
  receive<proto::PVPRankMatchQueryResultS2C>("self { base { rank: 9 } } reports {}");
  // Drops the ranking queries that the set-up caused, so that the checks below see only those of
  // the fight results.
  takeSent<proto::RankInformationQueryC2S>();
  // Rank 4 is just outside the top three. The new report goes behind the empty one from the query,
  // hence index 1.
  receive<proto::PVPRankMatchFightResultS2C>("self { base { rank: 4 } } report { content { report_id: 2 } }");
  EXPECT_THAT(takeSent<proto::RankInformationQueryC2S>(), IsEmpty());
  EXPECT_EQ(model().getRepotrs().at(1).getId(), 2);
  // Rank 3 is the last that refreshes the ranking.
  receive<proto::PVPRankMatchFightResultS2C>(
      "self { base { rank: 3 } } target { targets { base { id: 7 } } }");
  EXPECT_EQ(takeSent<proto::RankInformationQueryC2S>().size(), 1u);
  EXPECT_EQ(model().getTargetPlayers().at(0).getId(), 7);
}

TEST_F(RankMatchModel, APushQuietlyFillsUpAShortListOfOpponents) {
  // Before any search has been answered there is no list to fill up, so this push sends nothing.
  receive<proto::PVPRankMatchSyncS2C>("self { base { rank: 9 } }");
  EXPECT_THAT(takeSent<proto::PVPRankMatchSearchC2S>(), IsEmpty());
  receive<proto::PVPRankMatchSearchResultS2C>("targets {} targets {}");
  // A push whose self has no base still tops up the list of two, but must not wipe the rank of 9
  // known from before.
  receive<proto::PVPRankMatchSyncS2C>("self { name: 'no base' }");
  EXPECT_EQ(takeSent<proto::PVPRankMatchSearchC2S>().size(), 1u);
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_EQ(model().getSelfPlayer()->getRank(), 9);
}

TEST_F(RankMatchModel, AProfileGivesTheFormationAskedForAndNoLadderNumbers) {
  const auto profile = support::parse<proto::QueryPlayerShowResultS2C>(
      "id: 8 common { avatar: 1 } info { index: BATTLE_INDEX_RANK_MATCH cards { card_pos { level: 30 } } }");
  // Starts with rank 4 so that the 0 below proves that parsing a profile clears the ladder
  // numbers.
  RankMatchPlayer shown(support::parse<proto::PVPRankMatchPlayer>("base { rank: 4 }"));
  shown.parse(profile, proto::BATTLE_INDEX_RANK_MATCH);
  EXPECT_EQ(shown.getFightCards().size(), 1);
  EXPECT_EQ(shown.getRank(), 0);
  EXPECT_EQ(shown.getHead(), 3012502);
  // With no formation named, the cards of the first parse must not linger.
  shown.parse(profile);
  EXPECT_TRUE(shown.getFightCards().empty());
}

}  // namespace
}  // namespace client
