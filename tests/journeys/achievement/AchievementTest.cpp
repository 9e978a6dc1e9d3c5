#include "client/common/ControllerType.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/hub/GameData.h"
#include "client/view/achievement/AchievementView.h"
#include "config/achievement.pb.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "journeys/achievement/AchievementJourney.h"
#include "protocol/achievement.pb.h"
#include "protocol/achievement_state.pb.h"
#include "support/journey/City.h"

namespace client {
using namespace engine;
namespace {

// The veteran's level has finished the first three steps of the level chain.
constexpr int kFirstLevelStep = 10101;
// "刮目相看", the first step of the surmounts.
constexpr int kFirstSurmount = 10301;

TEST_F(QuestJourneyAchievement, AFinishedRowIsClaimedAndMovesToTheEnd) {
  start();
  openScreen();
  EXPECT_TRUE(navigator().isOn(ControllerType::ACHIEVEMENT_CONTROLLER));
  picture("official");

  game.tap("tab2");
  game.advance(0.5);
  auto& screen = game.node<AchievementView>("AchievementView");
  ASSERT_FALSE(screen.shownList().empty());
  EXPECT_EQ(screen.shownList().front()->getAchievementId(), kFirstLevelStep);
  picture("list");

  const int64_t coins = player().getCoin();
  submit(*game.node("achievement_" + std::to_string(kFirstLevelStep)).find("bn_reward"));
  EXPECT_GT(player().getCoin(), coins);
  EXPECT_NE(screen.shownList().front()->getAchievementId(), kFirstLevelStep);
  EXPECT_EQ(screen.shownList().back()->getAchievementId(), kFirstLevelStep);
  EXPECT_TRUE(screen.shownList().back()->getIsAwarded());
  picture("claimed");

  // The back stack holds the tab last shown.
  EXPECT_EQ(gameData().lastViewType().data.value, static_cast<int>(AchievementType::Comprehensive));
  game.tap("btnBack");
  game.waitForHome();
}

// A drag that begins on a row's button and scrolls the list presses nothing, though the button is still
// under the finger when it lifts; a tap afterwards claims as usual.
TEST_F(QuestJourneyAchievement, ADragThatScrollsTheListPressesNoRowButton) {
  start();
  openScreen();
  game.tap("tab2");
  game.advance(0.5);
  auto& screen = game.node<AchievementView>("AchievementView");
  const auto& list = game.node<TableView>("achievement_list");
  auto& row = game.node("achievement_" + std::to_string(kFirstLevelStep));
  const Node& claim = *row.find("bn_reward");
  const Vec2 offset = list.offset();
  game.drag(claim, {0, 60});
  game.advance(0.5);
  ASSERT_NE(list.offset(), offset) << "the list scrolled";
  EXPECT_FALSE(screen.getIsValidTouch());
  EXPECT_TRUE(claim.isVisible());
  EXPECT_EQ(game.server.countRequests<proto::AskForAchievementDrop>(), 0);

  submit(claim);
  EXPECT_EQ(game.server.countRequests<proto::AskForAchievementDrop>(), 1);
  EXPECT_TRUE(screen.shownList().back()->getIsAwarded());
}

// The server has paid the reward already: the row keeps its stamp. Any other refusal takes it down again.
TEST_F(QuestJourneyAchievement, ARefusedClaimShowsItsReasonAndRedrawsTheRow) {
  start();
  openScreen();
  game.tap("tab2");
  game.advance(0.5);
  game.server.edit(game.account().playerId, [](standin::Player& player) {
    for (auto& finished : *player.state().mutable_achievement_state()->mutable_finished_achievement())
      if (finished.config_id() == kFirstLevelStep) finished.set_is_get(1);
  });
  auto& row = game.node("achievement_" + std::to_string(kFirstLevelStep));
  submit(*row.find("bn_reward"));
  EXPECT_TRUE(game.showsText(_tr("It_is_to_receive_ach_point")));
  EXPECT_TRUE(row.find("yiwancheng")->isVisible());

  // A claim of an achievement that the server does not count as finished.
  const int second = kFirstLevelStep + 1;
  game.server.edit(game.account().playerId, [](standin::Player& player) {
    auto& list = *player.state().mutable_achievement_state()->mutable_finished_achievement();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const auto& each) { return each.config_id() == kFirstLevelStep + 1; }),
               list.end());
    player.common().set_level(5);
  });
  game.advance(3);
  auto& other = game.node("achievement_" + std::to_string(second));
  submit(*other.find("bn_reward"));
  // The server's word has reached the entry by now: the row shows it unfinished, without a stamp.
  EXPECT_FALSE(other.find("yiwancheng")->isVisible());
  EXPECT_TRUE(other.find("bn_goto")->isVisible());
}

// Six seconds without a word: the mask goes, and the row is what its entry says, unclaimed. The late reply
// still pays.
TEST_F(QuestJourneyAchievement, AClaimThatTimesOutLeavesTheRowUnclaimed) {
  start();
  openScreen();
  game.tap("tab2");
  game.advance(0.5);
  auto& row = game.node("achievement_" + std::to_string(kFirstLevelStep));
  game.server.holdReplies();
  game.tap(*row.find("bn_reward"));
  EXPECT_TRUE(row.find("yiwancheng")->isVisible());
  game.advance(AchievementView::kMaskSeconds + 0.5);
  EXPECT_FALSE(row.find("yiwancheng")->isVisible());
  EXPECT_TRUE(row.find("bn_reward")->isVisible());

  const int64_t coins = player().getCoin();
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_GT(player().getCoin(), coins);
}

// The back key leaves while the claim is out: the city takes touches, and the late reply still pays.
TEST_F(QuestJourneyAchievement, LeavingWhileAClaimIsOutLeavesNothingOverTheCity) {
  start();
  openScreen();
  game.tap("tab2");
  game.advance(0.5);
  game.server.holdReplies();
  game.tap(*game.node("achievement_" + std::to_string(kFirstLevelStep)).find("bn_reward"));
  game.back();
  game.waitForHome();
  game.advance(AchievementView::kMaskSeconds);

  const int64_t coins = player().getCoin();
  game.server.releaseReplies();
  game.advance(1);
  EXPECT_GT(player().getCoin(), coins);
  game.tap(*game.node("HomeView").find("menu_mail"));
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::MAIL_CONTROLLER));
}

TEST_F(QuestJourneyAchievement, TheDailyGiftIsPaidEvenWhenTheTabHasChanged) {
  start();
  openScreen();
  // The three steps of the level chain that the veteran has finished are worth 60 points, enough for the
  // second rank.
  game.tap("tab2");
  game.advance(0.5);
  for (int step = kFirstLevelStep; step < kFirstLevelStep + 3; ++step) {
    submit(*game.node("achievement_" + std::to_string(step)).find("bn_reward"));
  }
  game.tap("tab1");
  game.advance(0.5);
  ASSERT_EQ(model().getCurAchievementPoint(), 60);
  auto& claim = game.node<Button>("officialRewardBtn");
  ASSERT_TRUE(claim.isEnabled());
  const int64_t coins = player().getCoin();
  game.tap(claim);
  EXPECT_FALSE(claim.isEnabled());
  game.tap("tab2");
  game.advance(1.5);
  EXPECT_GT(player().getCoin(), coins);
  EXPECT_GT(model().getLastGetAwardTime(), 0);
  game.tap("tab1");
  game.advance(0.5);
  EXPECT_FALSE(game.node<Button>("officialRewardBtn").isEnabled());
  picture("gift");
}

TEST_F(QuestJourneyAchievement, AnAchievementFinishedInPlayIsPushedAndAnnounced) {
  // The first surmount of a general finishes the first step of its chain.
  start(players::veteran().with(players::surmountMaterials));
  support::tapLineUp(game);
  game.tap("lineUpItem1");
  game.advance(0.5);
  support::surmountTheCardShown(game);
  game.tap("bn_close");
  game.waitFor("achievement_banner", 5);
  EXPECT_TRUE(
      game.showsText(_tr("congratulations_to_obtain") + AllConfig::achievement().at(kFirstSurmount).name()));
  picture("banner");
  EXPECT_TRUE(model().hasNewEvent(AchievementType::Comprehensive));
}

}  // namespace
}  // namespace client
