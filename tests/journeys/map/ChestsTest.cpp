#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "journeys/map/CampaignJourney.h"
#include "support/driver/Sight.h"

using namespace client;

namespace {

void openChests(support::Game& game) {
  game.tap("tab1");
  game.tap("btnStarBox");
  game.advance(1);
}

}  // namespace

TEST_F(CampaignJourney, AClaimedChestPaysAndQuietensTheStarBox) {
  enterAs(players::veteran());
  EXPECT_TRUE(hasRedDot(1));
  openChests(game);
  game.picture("campaign/chests");
  EXPECT_TRUE(game.node("btnStarBox").hasActions());
  EXPECT_EQ(game.textOf("labelStars"), "7/21");

  const auto coin = player().getCoin();
  game.tap("btnClaim");
  game.advance(0.7);
  game.picture("campaign/chest-claimed");
  EXPECT_EQ(player().getCoin(), coin + 5000);
  EXPECT_TRUE(game.shows("claimedMark"));
  EXPECT_FALSE(game.shows("btnClaim"));
  game.advance(3);
  game.tapAt(game.node("contents").toWorld({130, 50}));
  game.advance(0.5);
  game.picture("campaign/chest-tip");

  game.tapAt({320, 140});
  EXPECT_FALSE(game.shows("ChapterAwardView"));
  EXPECT_FALSE(game.node("btnStarBox").hasActions());
  EXPECT_FALSE(hasRedDot(1));
}

TEST_F(CampaignJourney, ARefusedChestLosesItsStamp) {
  enterAs(players::veteran());
  // A star that the server knows nothing of.
  for (const auto& checkPoint : scenario().getChapterById(1)->getNormalCheckPoints())
    checkPoint->getStages()[1]->setIsPassed(true);
  openChests(game);
  game.server.setReplyDelay(1);
  game.tap("btnClaim", 1);
  EXPECT_TRUE(game.shows("claimedMark"));
  game.waitForText(_tr("can not fetch award"));
  EXPECT_FALSE(game.shows("claimedMark"));
}

TEST_F(CampaignJourney, TheChestsOutliveTheCampaignScreen) {
  loginAs(players::veteran());
  // The activity hall, which leads to the activity stages, is not built yet.
  navigator().go(route::ActivityStage{});
  navigator().go(route::Scenario{});
  openChests(game);
  game.back();
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_STAGE_CONTROLLER));
  game.tap("closeHandler");
  EXPECT_FALSE(game.shows("ChapterAwardView"));
}

// The chests lie among the scene's popups, above the ticker's strip: a notice that passes meanwhile runs on
// beneath their dim and their board, and the board's foot stays whole over it.
TEST_F(CampaignJourney, APassingNoticeRunsBeneathTheChests) {
  enterAs(players::veteran());
  const NoticeView& ticker = runningScene().getNoticeView();
  game.server.announce("今晚八点，世界首领降临，诸位主公速来讨伐！各路英雄齐聚洛阳，共破强敌！");
  game.waitUntil([this] { return game.shows("noticeText"); }, 5, "the notice");
  openChests(game);
  ASSERT_TRUE(game.shows("ChapterAwardView"));
  ASSERT_TRUE(game.shows("noticeText"));
  const engine::Node& popup = game.node("ChapterAwardView");
  EXPECT_FALSE(support::sight::isDrawnAbove(ticker, popup));
  EXPECT_TRUE(support::sight::isDrawnAbove(*popup.find("layer_mask"), game.node("noticeText")));
  game.picture("campaign/notice-under-chests");
}
