/*
 * Logs a veteran in, opens the achievement view from the city and claims one finished step. The
 * total is compared in the model and in the label of the tab that stays open, before and after the
 * claim.
 */
#include <string>

#include "client/config/AllConfig.h"
#include "client/model/achievement/Achievement.h"
#include "config/achievement.pb.h"
#include "journeys/played/PlayedFindingsJourney.h"

namespace client {
namespace {

// The veteran's level has finished the first step of the level chain, unclaimed.
constexpr int kFirstLevelStep = 10101;

TEST_F(PlayedFindingsJourney, TheAchievementPointsFollowAClaimOnTheSameTab) {
  loginAs(players::veteran());
  game.tapAt(game.node("HomeView").find("sprite_chengjiu0")->worldBounds().center());
  game.waitFor("AchievementView", 2);
  game.tap("tab2");
  game.advance(0.5);
  const int before = Achievement::Instance().getCurAchievementPoint();
  EXPECT_EQ(game.textOf("achievement_point_total"), std::to_string(before));

  game.tap(*game.node("achievement_" + std::to_string(kFirstLevelStep)).find("bn_reward"));
  // The claim is answered by a reply, so the total is read again only after loading has ended.
  game.waitUntil([] { return !runningScene().isLoading(); }, 1, "the reply");
  game.advance(0.5);
  // If the total was 40 and the step is worth 10, model and label must both read 50.
  const int after = before + AllConfig::achievement().at(kFirstLevelStep).point();
  EXPECT_EQ(Achievement::Instance().getCurAchievementPoint(), after);
  EXPECT_EQ(game.textOf("achievement_point_total"), std::to_string(after));
  picture("achievement-points");
}

}  // namespace
}  // namespace client
