#include "StagesJourney.h"
#include "client/config/AllConfig.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/notice/NoticeView.h"
#include "client/view/scenario/stage/ScenarioDialogView.h"
#include "client/view/scenario/stage/ScenarioPopCheckPoint.h"
#include "protocol/battle.pb.h"
#include "protocol/report.pb.h"

namespace {

using namespace client;

// Three difficulties of one check point: flag 1 opens the popup for all of them, and its buttons
// switch between them.
constexpr int kFirstEasy = 1010011, kFirstNormal = 1010012, kFirstHard = 1010013;

// The jump names the easy stage, yet the popup opens on normal. Once the player has tapped easy,
// closing and reopening the popup keeps easy.
TEST_F(CampaignJourneyStages, ThePopupChoosesTheNextDifficultyUnlessThePlayerHasChosen) {
  loginAs(players::veteran());
  proto::SharedReport firstKill;
  firstKill.mutable_attacker()->set_name("常山小将");
  // The report is put into the client's model and must be there before the popup opens, which then
  // reads the name for labelPlayerName.
  stage(kFirstNormal)->setReportInfo(firstKill);
  openStagePopup(kFirstEasy);
  game.picture("campaign/stage-popup-normal");
  // The label puts a space after each character, the last one included, hence the space at the
  // end.
  EXPECT_EQ(game.textOf("labelStageName"), "涿 郡 起 兵 ");
  EXPECT_EQ(game.textOf("labelPlayerName"), "常山小将");
  EXPECT_TRUE(button("btnNormal").isSelected());
  EXPECT_FALSE(button("btnHard").isEnabled());
  // The tap goes to the point where the locked button lies. The popup answers with the condition
  // for opening it, and the selection stays on normal.
  game.tapAt(game.node("btnHard").worldBounds().center());
  EXPECT_TRUE(game.showsText("通关普通难度后开启"));
  EXPECT_TRUE(button("btnNormal").isSelected());
  game.picture("campaign/stage-popup-locked-difficulty");
  game.advance(3);

  game.tap("btnEasy");
  // Easy has no limit of tries and hides the first-kill block, although the block was filled for
  // normal a moment ago.
  EXPECT_EQ(game.textOf("labelTimes"), _tr("left_times_unlimited"));
  EXPECT_FALSE(game.shows("nodeFirstKill"));
  // A drop's node is named by its id, and index 1 is the second drop. The tap lands on the node's
  // own origin, not on the middle of its bounds.
  game.tapAt(game.node("drop_" + std::to_string(stage(kFirstEasy)->getDropShow().at(1))).toWorld({}));
  game.advance(kPopIn);
  EXPECT_TRUE(game.find<TipsInfo>());
  game.picture("campaign/stage-popup-tip");
  // A point at the left edge lies outside the popup, so the tap closes it. The check stands before
  // the next advance: the popup has to be gone at once.
  game.tapAt({5, 480});
  EXPECT_FALSE(game.find<ScenarioPopCheckPoint>());
  game.advance(kPopIn);
  game.tapFlag(1);
  EXPECT_TRUE(button("btnEasy").isSelected());

  // The locked button cannot bring the popup to hard, so the method is called directly. Fight and
  // sweep must then be disabled too, not just the button of the difficulty.
  game.find<ScenarioPopCheckPoint>()->selectDifficultyType(stage(kFirstHard)->getDifficultyType());
  game.picture("campaign/stage-popup-closed");
  for (const char* name : {"btnHard", "btnGoFight", "btnAutoFight"})
    EXPECT_FALSE(button(name).isEnabled()) << name;
  EXPECT_FALSE(button("btnHard").isSelected() || button("btnEasy").isSelected());
}

// Before the win the stage has no review to watch; the win itself has to bring the player's name
// and the report into the popup.
TEST_F(CampaignJourneyStages, TheFirstWinOfAStageIsWatchedFromItsPopup) {
  loginAs(players::veteran());
  openStagePopup(kFirstNormal);
  game.tap("btnGoFight");
  game.waitFor("btnStartBattle");
  game.fightToTheEnd();
  game.leaveResult();
  game.advance(1);
  game.tapFlag(1);
  // After a win the popup may settle on another difficulty by itself, so normal is tapped to read
  // the stage that was just won.
  game.tap("btnNormal");
  EXPECT_EQ(game.textOf("labelPlayerName"), player().getName());
  game.tap("firstKillReviewHandler");
  game.watchReview();
  game.advance(1);
  // The review has to lead back to the chapter map it was opened from, not to the result of a
  // battle.
  EXPECT_TRUE(navigator().isOn(ControllerType::SCENARIO_CONTROLLER));
}

// The strip runs above the screen, and so above whatever lies on it: it keeps out of sight while a popup or a
// page of the story lies there, and comes back with the notice that still passes once they have gone.
TEST_F(CampaignJourneyStages, APassingNoticeCrossesNoStoryPageOrPopupOnTheScreen) {
  loginAs(players::veteran());
  const NoticeView& ticker = runningScene().getNoticeView();
  navigator().go(route::Scenario{route::Scenario::Goal::Stage, kFirstEasy});
  game.advance(2);
  game.server.announce("今晚八点，世界首领降临，诸位主公速来讨伐！各路英雄齐聚洛阳，共破强敌！");
  game.waitUntil([this] { return game.shows("noticeText"); }, 5, "the notice");

  const auto& chapter = AllConfig::worldview().at(1);
  // The page is laid on the view by hand with an empty callback, so closing it leads nowhere and
  // the map stays beneath.
  runningScene().getCurrentView()->addChild(
      engine::make<ScenarioDialogView>(chapter.desc(), chapter.illustration_pic(),
                                       StageConfig::DialogueTypeChapter, base::Callback<void()>()));
  game.advance(kPopIn);
  // A notice that has run out would also leave noticeText unseen; isCovered shows that the page is
  // what hides it.
  EXPECT_TRUE(ticker.isCovered());
  EXPECT_FALSE(game.shows("noticeText"));
  game.picture("campaign/notice-under-story-page");
  game.tap("ScenarioDialogView");
  game.advance(kPopIn);
  EXPECT_FALSE(game.find<ScenarioDialogView>());
  EXPECT_TRUE(game.shows("noticeText"));

  game.tapFlag(stage(kFirstEasy)->getCheckPointIndex());
  // Stops the test here if no popup opened, since the later check that it has closed would then
  // hold for nothing.
  ASSERT_TRUE(game.find<ScenarioPopCheckPoint>());
  EXPECT_FALSE(game.shows("noticeText"));
  game.picture("campaign/notice-under-stage-popup");
  game.tapAt({5, 480});
  game.advance(kPopIn);
  EXPECT_FALSE(game.find<ScenarioPopCheckPoint>());
  EXPECT_TRUE(game.shows("noticeText"));
  game.picture("campaign/notice-after-stage-popup");
}

// An elite stage has one difficulty and one star, so what remains visible moves to the middle of
// the popup, at x 320 give or take 1.
TEST_F(CampaignJourneyStages, AnEliteStageStandsAloneAndOffersNoSweep) {
  loginAs(players::veteran());
  openStagePopup(2010011);
  game.picture("campaign/stage-popup-elite");
  const engine::Node& popup = *game.find<ScenarioPopCheckPoint>();
  // The result of find is followed at once: these nodes must exist in the popup and merely be
  // hidden.
  for (const char* name : {"btnAutoFight", "btnNormal", "star2"})
    EXPECT_FALSE(popup.find(name)->isVisible()) << name;
  for (const char* name : {"star1", "btnEasy", "btnGoFight"})
    EXPECT_NEAR(popup.find(name)->worldBounds().center().x, 320, 1) << name;
}

TEST_F(CampaignJourneyStages, ANameOfMixedCharactersLosesNone) {
  loginAs(players::fresh());
  // The row belongs to the loaded configuration and has to be changed before the popup opens and
  // builds its label. In UTF-8 the name takes 1 + 3 + 1 bytes but has three characters, so spacing
  // it by bytes would tear the middle one apart.
  const_cast<cfg::StageConfig&>(stage(kFirstEasy)->row()).set_stage_name("A郡1");
  openStagePopup(kFirstEasy);
  EXPECT_EQ(game.textOf("labelStageName"), "A 郡 1 ");
}

TEST_F(CampaignJourneyStages, ABoughtTryStartsTheBattleEvenAfterAReconnect) {
  game.window = {720, 960};
  loginAs(players::veteran());
  openStagePopup(kFirstNormal);
  // The reconnect gives the client new stage objects. Comparing pointers shows when that has
  // happened, while the popup stays open from before it.
  const StagePtr before = stage(kFirstNormal);
  game.server.dropConnections();
  game.waitUntil([&] { return stage(kFirstNormal) != before; }, 60);
  game.advance(2);
  // Has to follow the reconnect, because the number of tries to use up is read from the client's
  // current stage.
  useUpTries(kFirstNormal);
  // Gold and price are read before the purchase, which changes the first and may change the
  // second.
  const int64_t gold = player().getMoney();
  const int price = stage(kFirstNormal)->getBuyPriceNow();

  tapAndWait("btnGoFight");
  game.picture("campaign/buy-try");
  EXPECT_TRUE(game.showsText(_tr("challenge_used_out_buy?_%{count}", {{"count", price}})));
  confirm();
  // Confirming the purchase goes straight on to the battle's preparation, with no second tap on
  // btnGoFight.
  game.waitFor("btnStartBattle");
  EXPECT_EQ(player().getMoney(), gold - price);
  EXPECT_FALSE(game.find<ScenarioPopCheckPoint>());
}

TEST_F(CampaignJourneyStages, WhatStandsInTheWayOfAFightIsSaidAndCostsNothing) {
  loginAs(players::fresh());
  openStagePopup(kFirstEasy);
  game.tap("btnAutoFight");
  EXPECT_TRUE(game.showsText("8级开启") && game.find<ScenarioPopCheckPoint>())
      << "sweeping opens at a later level";
  game.advance(2);

  // One less than the cost is the highest balance that must still be turned away. The client has
  // to notice it by itself: the count of requests below stays at 0.
  setBalance(Kind::Stamina, stage(kFirstEasy)->getCost() - 1);
  tapAndWait("btnGoFight");
  game.picture("campaign/too-little-stamina");
  EXPECT_TRUE(game.shows("btn_buy"));
  EXPECT_EQ(game.server.countRequests<proto::FightReqCheckCS2BS>(), 0);
}

// The order is story, new card, battle preparation, and each step waits for the player's tap on
// the one before.
TEST_F(CampaignJourneyStages, TheStoryAndTheNewCardComeBeforeTheFirstFight) {
  game.window = {640, 1136};
  loginAs(players::fresh());
  openStagePopup(kFirstEasy);
  game.picture("campaign/stage-popup-tall");
  game.tap("btnGoFight");
  game.waitForText("贼寇已到村口");
  game.picture("campaign/stage-story-tall");
  game.tap("ScenarioDialogView");
  // A second tap straight after the first, while the story may still be closing. If it handed over
  // again, a second card would lie under the first and still be there after the last tap.
  game.tapAt({5, 500});
  game.waitFor("CardTypeIntroductionView");
  game.advance(kPopIn);
  game.picture("campaign/new-card-tall");
  EXPECT_FALSE(game.shows("btnStartBattle"));
  tapAndWait("CardTypeIntroductionView");
  EXPECT_FALSE(game.shows("CardTypeIntroductionView"))
      << "the second tap on the story must not hand over again";
}

}  // namespace
