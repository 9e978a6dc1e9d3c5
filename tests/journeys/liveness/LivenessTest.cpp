#include "client/common/ControllerType.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/view/liveness/LivenessDayView.h"
#include "engine/widget/Button.h"
#include "journeys/liveness/LivenessJourney.h"
#include "protocol/liveness.pb.h"

namespace client {
using namespace engine;
namespace {

const proto::LivenessState& serverState(support::Game& game) {
  return game.serverPlayer().daily().liveness();
}

TEST_F(QuestJourneyLiveness, TheDayPageClaimsAReachedBoxAndPreviewsTheOthers) {
  start(withPoints(160, 0, {1}));
  openPopup();
  EXPECT_EQ(popup().stripX(), 0);
  EXPECT_FALSE(game.node<Button>("bn_gift1").isEnabled());
  EXPECT_TRUE(game.node<Button>("bn_gift2").isEnabled());
  EXPECT_TRUE(game.node<Button>("bn_gift4").isEnabled());
  EXPECT_EQ(game.textOf("label_liveness"), "160/300");
  picture("day");

  game.tap("bn_gift2");
  game.advance(0.6);
  ASSERT_TRUE(game.shows("liveness_box_preview"));
  picture("box_preview");
  const int64_t level = player().getLevel();
  submit("bn_startReward");
  EXPECT_EQ(player().getLivenessAwardInfo(2), 1);
  EXPECT_EQ(serverState(game).awrd_info(1).is_get(), 1);
  EXPECT_FALSE(game.node<Button>("bn_gift2").isEnabled());
  // The other boxes keep their states, and the points their label.
  EXPECT_TRUE(game.node<Button>("bn_gift3").isEnabled());
  EXPECT_EQ(game.textOf("label_liveness"), "160/300");
  EXPECT_GE(player().getLevel(), level);
  picture("box_claimed");

  // An unreached box shows what it holds, but cannot be claimed.
  game.advance(2);
  game.tap("bn_gift5");
  game.advance(0.6);
  EXPECT_FALSE(game.node<Button>("bn_startReward").isEnabled());
  picture("box_unreached");
}

// Every box holds an item, so none is previewed while the item bag is full, reached or not.
TEST_F(QuestJourneyLiveness, AFullItemBagAsksToCleanUpInsteadOfPreviewingABox) {
  start(withPoints(160, 0).with(
      [](standin::Player& player) { player.common().mutable_limit()->set_max_item_bag_size(1); }));
  openPopup();
  for (const char* box : {"bn_gift2", "bn_gift6"}) {
    game.tap(box);
    game.advance(0.6);
    EXPECT_TRUE(game.shows("liveness_clean_bag")) << box;
    EXPECT_FALSE(game.shows("liveness_box_preview")) << box;
    EXPECT_TRUE(game.showsText(_tr("bag is full,clean up?"))) << box;
    if (std::string(box) == "bn_gift2") {
      picture("clean_bag");
      game.tapAt({4, 4});
      game.advance(0.6);
    }
  }
  EXPECT_EQ(game.server.countRequests<proto::AskForLivenessPointGift>(), 0);
}

TEST_F(QuestJourneyLiveness, LastWeeksBonusOpensTheWeekPageAndIsClaimedOnce) {
  start(withPoints(60, 800));
  openPopup();
  EXPECT_EQ(popup().stripX(), LivenessView::kMinStripX);
  EXPECT_EQ(game.textOf("label_preliveness"), "800");
  picture("week");
  const int64_t gold = player().getMoney();
  submit("bn_fetch");
  EXPECT_EQ(serverState(game).week_point_is_get(), 1);
  EXPECT_EQ(player().getWeekLivenessAwarded(), 1);
  EXPECT_GT(player().getMoney(), gold);
  EXPECT_FALSE(game.node<Button>("bn_fetch").isEnabled());
  picture("week_claimed");
}

// The strip follows the finger; only a swipe of more than 30 points turns the page.
TEST_F(QuestJourneyLiveness, ASwipeTurnsThePageAndAShortDragLeavesTheStripShifted) {
  start(withPoints(60, 100));
  openPopup();
  const Rect panel = popup().dayPage().getContentRect();
  // Beside the week page's bands, which scroll by themselves.
  const Vec2 middle(panel.x + 80, panel.center().y);
  game.drag(middle, middle - Vec2(31, 0));
  game.advance(0.6);
  EXPECT_EQ(popup().stripX(), LivenessView::kMinStripX);
  picture("swipe");

  game.tap("bn_fetch");
  EXPECT_TRUE(game.showsText(_tr("not enought pre-week liveness")));
  EXPECT_EQ(game.server.countRequests<proto::AskForLivenessWeekPointGift>(), 0);

  game.drag(panel.center(), panel.center() + Vec2(60, 0));
  game.advance(0.6);
  EXPECT_EQ(popup().stripX(), LivenessView::kMinStripX);

  game.drag(middle, middle + Vec2(30, 0));
  game.advance(0.6);
  EXPECT_EQ(popup().stripX(), LivenessView::kMinStripX + 30);
  game.drag(middle, middle + Vec2(40, 0));
  game.advance(0.6);
  EXPECT_EQ(popup().stripX(), 0);

  // A touch that begins beside the panel closes it.
  game.tapAt({4, 4});
  game.advance(0.6);
  EXPECT_FALSE(game.shows("LivenessView"));
}

TEST_F(QuestJourneyLiveness, TheSkillUpGoToLeadsBackToThePopup) {
  start(withPoints(0, 0));
  openPopup();
  auto& list = game.node("liveness_items");
  game.scrollUntil(list, [this] { return game.shows("item_16"); });
  game.tap(*game.node("item_16").find("goto"));
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::LEVELUP_CONTROLLER));
  EXPECT_FALSE(game.shows("LivenessView"));
  picture("goto_skillup");

  game.tap("btnBack");
  game.waitForHome();
  game.advance(1.5);
  EXPECT_TRUE(game.shows("LivenessView"));
  picture("back");
}

// The daily sign-in has no screen of its own to go to.
TEST_F(QuestJourneyLiveness, AGoToThatOpensNothingLeavesNoWayBackToThePopup) {
  start(withPoints(0, 0));
  openPopup();
  const auto before = gameData().lastViewType();
  auto& list = game.node("liveness_items");
  game.scrollUntil(list, [this] { return game.shows("item_9"); });
  game.tap(*game.node("item_9").find("goto"));
  game.advance(0.6);
  EXPECT_FALSE(game.shows("LivenessView"));
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  EXPECT_EQ(gameData().lastViewType(), before);
}

// A box that the server refuses though its preview let the claim go, because the day's state changed on the
// server meanwhile (a claim from another device, the day's points gone): the toast says why, nothing is won.
class QuestJourneyLivenessRefused : public QuestJourneyLiveness, public testing::WithParamInterface<int> {};

TEST_P(QuestJourneyLivenessRefused, ABoxThatTheServerRefusesToastsWhy) {
  const struct {
    const char* name;
    support::players::Edit elsewhere;
    const char* toast;
  } cases[] = {
      {"taken",
       [](standin::Player& player) {
         player.daily().mutable_liveness()->mutable_awrd_info(1)->set_is_get(1);
       },
       "has award"},
      {"points", [](standin::Player& player) { player.daily().mutable_liveness()->set_point(0); },
       "not enought liveness"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  start(withPoints(160, 0, {1}));
  openPopup();
  // The news comes while the box's preview is open.
  game.server.holdReplies();
  game.editPlayer(each.elsewhere);
  game.tap("bn_gift2");
  game.advance(0.6);
  ASSERT_TRUE(game.shows("liveness_box_preview"));
  game.server.releaseReplies();
  game.advance(0.2);
  const int64_t coins = player().getCoin();
  submit("bn_startReward");
  EXPECT_TRUE(game.showsText(_tr(each.toast)));
  picture(std::string("box_refused_") + each.name);
  EXPECT_EQ(player().getCoin(), coins);
  EXPECT_EQ(game.server.countRequests<proto::AskForLivenessPointGift>(), 1);
}
INSTANTIATE_TEST_SUITE_P(Refusals, QuestJourneyLivenessRefused, testing::Values(0, 1));

}  // namespace
}  // namespace client
