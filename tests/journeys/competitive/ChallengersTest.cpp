/*
 * Plays two journeys in which made-up players act while the player only waits. Both prepare the
 * server's player by an edit passed to start, then let visits happen through halfHourPasses and
 * compare the server's record with what the screens show. The ladder journey follows a lost place
 * from the server's report through the replay to the rank label. The tower journey lends a card,
 * counts its borrowings up to the number the table asks for, and claims the bonus.
 */
#include "base/Date.h"
#include "client/config/AllConfig.h"
#include "client/model/tower/Bable.h"
#include "config/deed.pb.h"
#include "config/tower.pb.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "journeys/competitive/CompetitiveJourney.h"
#include "standin/core/Game.h"
#include "standin/friends.pb.h"
#include "standin/player/Players.h"

namespace client {
namespace {

// The made-up players come by every half hour: to the ladder to challenge, to the tower to borrow.
constexpr int64_t kVisitEvery = 30 * base::kMinute;

void halfHourPasses(support::Game& game) {
  game.server.skip(kVisitEvery);
  game.advance(2);
}

// The deeds are a list indexed by kind, and it may be too short to hold the ladder's entry. Such a
// player reads as 0, which never equals kPlace.
int64_t placeOf(const standin::Player& player) {
  const auto& deeds = player.part<record::Deeds>().count();
  return cfg::LADDER_PLACE < deeds.size() ? deeds[cfg::LADDER_PLACE] : 0;
}

// The player stands at `place`, with the strongest of the made-up players just below.
constexpr int kPlace = 16;
constexpr char kChallenger[] = "卧龙听雨";

// The order matters: whoever stands at 16 takes the challenger's old place while that can still be
// read, and only then do the player and the challenger move. With the challenger at 5, the holder
// of 16 goes to 5, the player gets 16 and the challenger 17.
void aboveTheStrongest(standin::Player& player) {
  auto& players = player.game().players();
  standin::Player& below = *players.findByNickname(kChallenger);
  for (const standin::Player* each : players.all()) {
    if (placeOf(*each) == kPlace) players.find(each->id())->deeds().set(cfg::LADDER_PLACE, placeOf(below));
  }
  player.deeds().set(cfg::LADDER_PLACE, kPlace);
  player.part<record::Ladder>().set_max_rank(kPlace);
  below.deeds().set(cfg::LADDER_PLACE, kPlace + 1);
}

TEST_F(CompetitiveJourney, LadderChallengeFromBelowIsReportedReviewedAndTakesThePlace) {
  start(players::veteran().with(aboveTheStrongest));
  openLadder();
  EXPECT_EQ(game.textOf("labelOwnRank"), std::to_string(kPlace));

  halfHourPasses(game);
  ASSERT_EQ(serverLadder().reports_size(), 1) << "the challenger has come";
  EXPECT_EQ(placeOf(game.serverPlayer()), kPlace + 1);

  game.tap("reportsHandler");
  game.waitFor("PvpRankMatchReportView");
  game.advance(1);
  EXPECT_TRUE(game.showsText(_tr("%{name}_challenge_you", {{"name", kChallenger}})));
  EXPECT_TRUE(game.shows("spriteLose"));
  EXPECT_TRUE(game.shows("spriteDown"));
  EXPECT_EQ(game.textOf("labelPlaces"), "1");
  picture("ladder-challenged");

  game.tap("btnReview");
  game.watchReview();
  game.waitFor("PvpRankMatchReportView", 3);
  game.tap("closeHandler");
  game.advance(0.5);
  EXPECT_EQ(game.textOf("labelOwnRank"), std::to_string(kPlace + 1)) << "the place went to the challenger";
  picture("ladder-place-lost");
}

// The three lowest of the made-up players, who ask every newcomer to be friends, have been accepted.
void withMadeUpFriends(standin::Player& player) {
  for (const char* name : {"织席少年", "涿郡屠户", "许都小吏"})
    player.part<record::Friends>().add_friend_id(player.game().players().findByNickname(name)->id());
}

TEST_F(CompetitiveJourney, TowerLentCardIsBorrowedByFriendsUntilTheAssistBonusWaits) {
  start(players::veteran().with(withMadeUpFriends));
  openTower();
  game.tap("btnAssist");
  game.waitFor("BablePop");
  game.tap("selectCardCallback");
  game.waitFor("CardListView");
  game.advance(0.6);
  // A fatal check inside a helper ends only the helper; the wrapper ends the test too, instead of
  // waiting for a popup that no tap has opened.
  ASSERT_NO_FATAL_FAILURE(tapFirstCardRow());
  game.waitFor("BablePop");
  game.tap("confirmCallback");
  game.waitUntil([this] { return !game.shows("BablePop"); }, 3, "the lent card");

  const int needed = AllConfig::bable_init().at(1).friend_count();
  // One visit must bring exactly one borrowing. If the table asks for 3, the count reads 1, 2 and
  // 3, and the bonus is opened only after the last.
  for (int assists = 1; assists <= needed; ++assists) {
    halfHourPasses(game);
    EXPECT_EQ(Bable::Instance().getBableInfo()->help_friend_count(), assists) << "each borrowing is told";
  }
  game.tap("btnBonus");
  game.waitFor("BablePop");
  EXPECT_THAT(game.textOf("labelAssistProgress"), testing::HasSubstr(fmt::format("{}/{}", needed, needed)));
  EXPECT_EQ(game.textOf("labelAssistAmount"),
            std::to_string(needed * AllConfig::bable_init().at(1).friend_award()));
  EXPECT_TRUE(game.node<engine::Button>("btnAssistClaim").isEnabled());
  picture("tower-assisted");
  game.tap("btnAssistClaim");
  // The button goes dead once the claim is through, so the server's count is read after that; it
  // starts again from 0.
  game.waitUntil([this] { return !game.node<engine::Button>("btnAssistClaim").isEnabled(); }, 3,
                 "the assist bonus");
  EXPECT_EQ(game.serverPlayer().state().bable_info().help_friend_count(), 0);
}

}  // namespace
}  // namespace client
