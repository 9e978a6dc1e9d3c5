/*
 * Checks the achievement model from its configuration rows and the server's pushes to what the
 * player sees: the order within a tab, the banners, the ranks, the red dot and the replies to a
 * claim. The fixture installs a small table of its own, registers itself as the banner presenter
 * and collects the texts it is given. State then enters through push() or logIn(), and time moves
 * through advance(), which lets due banners out.
 */
#include "client/model/achievement/Achievement.h"
#include "config/achievement.pb.h"
#include "config/player.pb.h"
#include "protocol/achievement.pb.h"
#include "protocol/achievement_state.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementModel : public support::ModelTest, public AchievementBannerPresenter {
protected:
  // The rows go in before restart(), so that the restarted model is built from them, and the
  // presenter is set afterwards on that model. Sheet type 1 is the tab that firstTab() reads; 401
  // lies on another one. A pre_task of -1 starts a chain, and 302 is the second link after 301.
  AchievementModel() {
    clearTable<cfg::AchievementConfig>();
    putRow<cfg::AchievementConfig>("id: 103 name: '甲' sheet_type: 1 condition: FRIENDS pre_task: -1");
    putRow<cfg::AchievementConfig>("id: 205 name: '乙' sheet_type: 1 condition: VIP_LEVEL pre_task: -1");
    putRow<cfg::AchievementConfig>("id: 301 sheet_type: 1 condition: PLAYER_LEVEL pre_task: -1");
    putRow<cfg::AchievementConfig>("id: 302 sheet_type: 1 condition: PLAYER_LEVEL pre_task: 301");
    putRow<cfg::AchievementConfig>("id: 401 sheet_type: 2 condition: WIN_RAID pre_task: -1");
    restart();
    model().setBannerPresenter(this);
  }

  // Asks for the instance at each call instead of keeping a reference, so the constructor may call
  // restart() first.
  static Achievement& model() { return Achievement::Instance(); }
  void showAchievementBanner(const std::string& text) override { banners.push_back(text); }
  void push(const std::string& state) { receive<proto::PlayerAchievementState>(state); }
  static std::vector<int> firstTab() {
    std::vector<int> ids;
    for (const auto& entry : model().getAchDataByType(AchievementType::Comprehensive))
      ids.push_back(entry->getAchievementId());
    return ids;
  }

  std::vector<std::string> banners;
};

TEST_F(AchievementModel, ATabListsClaimsThenOneOfEachChainThenTheClaimed) {
  // Progress on 302 does not bring it into the list while 301, the link before it, is unfinished.
  push("progress { config_id: 302 progress: 4 }");
  EXPECT_THAT(firstTab(), ElementsAre(103, 205, 301));
  push("finished_achievement { config_id: 301 } finished_achievement { config_id: 205 }");
  // Finished and unclaimed entries lead, in id order. Finishing 301 lets 302 appear among the
  // unfinished ones, so both links of the chain are listed at once.
  EXPECT_THAT(firstTab(), ElementsAre(205, 301, 103, 302));
  // A claim made on the entry itself moves it to the end of the tab, where it stays until a push
  // reports it with is_get and it leaves the list.
  model().getAllAchievement().at(205)->setIsAwarded(true);
  EXPECT_THAT(firstTab(), ElementsAre(301, 103, 302, 205));
  push("finished_achievement { config_id: 205 is_get: 1 }");
  EXPECT_THAT(firstTab(), ElementsAre(301, 103, 302));
}

TEST_F(AchievementModel, ProgressOverridesAFinishAndAnUnknownIdIsSkipped) {
  // One message both finishes 103 and gives it progress, and the progress has the last word. Id 9
  // has no row: it is logged, and the entries and the points after it are still applied.
  push(R"(finished_achievement { config_id: 9 } finished_achievement { config_id: 103 }
          progress { config_id: 9 } progress { config_id: 103 progress: 2 } achievement_point: 40)");
  EXPECT_TRUE(log.takeError("unknown achievement 9"));
  const auto entry = model().getAllAchievement().at(103);
  EXPECT_FALSE(entry->getIsFinish());
  EXPECT_EQ(entry->getAchProgress(), 2);
  EXPECT_EQ(model().getCurAchievementPoint(), 40);
}

TEST_F(AchievementModel, PushesAreAnnouncedEveryThreeSecondsAndWaitOutABattle) {
  const auto cheer = _tr("congratulations_to_obtain");
  // What was already finished at login is not news, so 401 gets no banner.
  logIn("achievement_state { finished_achievement { config_id: 401 } }");
  advance(4);
  EXPECT_THAT(banners, IsEmpty());

  navigator.current = ControllerType::BATTLE_CONTROLLER;
  push("finished_achievement { config_id: 205 }");
  advance(4);
  navigator.current = ControllerType::HOME_CONTROLLER;
  // Leaving the battle does not restart the announcements by itself. The empty list checked after
  // the next push covers these ten seconds too.
  advance(10);
  push("finished_achievement { config_id: 103 }");
  // The wait runs from the push: nothing at 2.8 seconds, the first banner by 3.2, the second by
  // 6.2. 205, held since the battle, comes before the newer 103.
  advance(2.8);
  EXPECT_THAT(banners, IsEmpty());
  advance(0.4);
  EXPECT_THAT(banners, ElementsAre(cheer + "乙"));
  advance(3);
  EXPECT_THAT(banners, ElementsAre(cheer + "乙", cheer + "甲"));
}

// A battle holds a banner back until the next push; what was claimed by then, by its screen or by a push
// that says so, is not congratulated any more.
TEST_F(AchievementModel, ABannerThatABattleHeldBackIsDroppedOnceItsAchievementIsClaimed) {
  const auto cheer = _tr("congratulations_to_obtain");
  logIn();
  navigator.current = ControllerType::BATTLE_CONTROLLER;
  push("finished_achievement { config_id: 205 } finished_achievement { config_id: 103 }");
  advance(4);
  navigator.current = ControllerType::HOME_CONTROLLER;
  // 205 is claimed on its entry and 103 by the push below, which also finishes 301 and sets the
  // announcements going again. Of the three, 301 is left to announce.
  model().getAllAchievement().at(205)->setIsAwarded(true);
  push("finished_achievement { config_id: 103 is_get: 1 } finished_achievement { config_id: 301 }");
  advance(10);
  // Row 301 sets no name, so the expected text takes whatever the model gives for it.
  EXPECT_THAT(banners, ElementsAre(cheer + model().getAllAchievement().at(301)->getName()));
}

TEST_F(AchievementModel, ALogoutLeavesNothingForTheNextPlayer) {
  logIn();
  // Leaves three things behind for the first player: a waiting banner for 302, its finished state,
  // and the claim on 103.
  push("finished_achievement { config_id: 302 } finished_achievement { config_id: 103 is_get: 1 }");
  gameData().forgetSession();
  logIn("id: 2");
  push("finished_achievement { config_id: 103 }");
  advance(10);
  // A single banner shows that the one for 302 was dropped. 103 leads the tab as unclaimed again,
  // and 302 is hidden behind the unfinished 301.
  EXPECT_EQ(banners.size(), 1);
  EXPECT_THAT(firstTab(), ElementsAre(103, 205, 301));
}

TEST_F(AchievementModel, PointsReachARankAndTheHighestIsFollowedByItself) {
  clearTable<cfg::PositionConfig>();
  putRow<cfg::PositionConfig>("id: 1 position_name: '亭长' achievement_point: 10 bonus { array: [4, 0, 7] }");
  putRow<cfg::PositionConfig>("id: 2 position_name: '县令' achievement_point: 50");
  // Each case gives points, rank, next rank and number of gifts. 9 is below the first threshold,
  // 10 meets it exactly, and 50 reaches the top rank, whose row has no bonus.
  const std::tuple<int, std::string, std::string, size_t> cases[] = {
      {9, _tr("none"), "亭长", 0}, {10, "亭长", "县令", 1}, {50, "县令", "县令", 0}};
  for (const auto& [points, name, next, gifts] : cases) {
    const auto official = Achievement::getOfficialIdAndNameByPoint(points);
    EXPECT_EQ(std::tuple(official.officialName, official.nextOfficialName, official.curBonus.size()),
              std::tuple(name, next, gifts));
  }
}

TEST_F(AchievementModel, TheDotFollowsTheTabTheGiftAndBothGates) {
  logIn(fmt::format("achievement_state {{ last_receive_achievement_gift_time: {} }}", kStartTime));
  EXPECT_FALSE(model().hasNewEvent());
  // The dates in ScheduleTest.cpp put kStartTime at noon, so this moves the clock to one second
  // into the next day, when the gift is due again.
  deviceTime.advance(12 * base::kHour + 1);
  EXPECT_TRUE(model().hasNewEvent(AchievementType::Official));
  EXPECT_FALSE(model().hasNewEvent(AchievementType::PVE));
  // Level 99 shuts gate 17, which holds back the gift alone: the finished 401 below still lights
  // the dot, until gate 39 is shut as well.
  putRow<cfg::SystemOpenConfig>("id: 17 type: 0 type_value: 99");
  EXPECT_FALSE(model().hasNewEvent());

  push("finished_achievement { config_id: 401 }");
  EXPECT_TRUE(model().hasNewEvent());
  EXPECT_TRUE(model().hasNewEvent(AchievementType::PVE));
  EXPECT_FALSE(model().hasNewEvent(AchievementType::PVP));
  putRow<cfg::SystemOpenConfig>("id: 39 type: 0 type_value: 99");
  EXPECT_FALSE(model().hasNewEvent());
}

TEST_F(AchievementModel, AClaimIsPaidWithoutItsScreenAndARefusalIsWorded) {
  logIn();
  receive<proto::AskForAchievementDropResult>("state: Ok client_sync { common {" + common("coin: 5") + "} }");
  EXPECT_EQ(player().getCoin(), 5);

  using Claim = proto::AchievementClaim;
  // UNKNOWN has no wording of its own and falls to the general system error.
  for (const auto word : {Claim::HasReceived, Claim::NeedPoint, Claim::UNKNOWN})
    Achievement::handleErrorCode(word);
  EXPECT_THAT(prompts.toasts,
              ElementsAre(_tr("It_is_to_receive_ach_point"),
                          _tr("Achievement_points_is_not_enough_can't_get"), _tr("system error")));
}

}  // namespace
}  // namespace client
