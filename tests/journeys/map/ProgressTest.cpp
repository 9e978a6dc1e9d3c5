/*
 * Follows a player's progress through the campaign: first wins, stories, newly opened chapters,
 * jumps to a stage, and reconnects in the middle of it all. Players are placed just before the
 * event under test by a preset, and battles are won through one shared helper that returns only
 * when the campaign screen is back. Stories and awards must be dismissed in the order they appear,
 * since they cover the map.
 */
#include "client/controller/ControllerFactory.h"
#include "client/controller/scenario/ScenarioController.h"
#include "client/view/scenario/stage/CardTypeIntroductionView.h"
#include "journeys/map/CampaignJourney.h"

using namespace client;
using Goal = route::Scenario::Goal;

namespace {

// Taps through whatever precedes a first battle, and wins it.
void winFromPopup(support::Game& game) {
  game.tap("btnGoFight");
  // At most eight rounds of two seconds. The second look keeps a tap from landing on the battle
  // screen if that came up during the wait.
  for (int i = 0; i < 8 && !game.shows("btnStartBattle"); ++i) {
    game.advance(2);
    if (!game.shows("btnStartBattle")) game.tapAt({320, 480});
  }
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("ScenarioView");
}

}  // namespace

TEST_F(CampaignJourney, TheFirstWinLightsAStarAndOpensTheNextFlag) {
  enterAs(players::fresh());
  game.picture("campaign/chapter-1-story");
  closeStory();
  game.picture("campaign/chapter-1-new");
  for (const char* later : {"tab2", "btnElite", "btnHiddenTip"}) EXPECT_FALSE(game.shows(later)) << later;
  EXPECT_TRUE(flagShows(1, "openMarker"));
  EXPECT_TRUE(isGrey(2));
  game.tapFlag(2);
  EXPECT_TRUE(game.showsText(_tr("unlock_after_conplete_pre_stage")));
  game.advance(3);

  game.tapFlag(1);
  game.picture("campaign/flag-1-popup");
  winFromPopup(game);
  game.advance(1);
  game.picture("campaign/chapter-1-first-star");
  EXPECT_FALSE(game.shows("ScenarioDialogView"));
  EXPECT_TRUE(flagShows(1, "star1"));
  EXPECT_FALSE(flagShows(1, "star2"));
  EXPECT_FALSE(flagShows(1, "openMarker"));
  EXPECT_TRUE(flagShows(2, "openMarker"));
  EXPECT_FALSE(isGrey(2));
  EXPECT_EQ(game.textOf("labelStars"), "1/21");
}

TEST_F(CampaignJourney, TheStoryAndTheNewCardPrecedeOnlyACheckPointsFirstBattle) {
  loginAs(players::veteran());
  // Looks for a card row whose id also has a dialogue, so that the story and the new card both
  // precede the same battle. The id is that of the stage too.
  const auto& newCard = *schema::AllConfig::newcard().findIf(
      [](const auto& row) { return schema::AllConfig::dialogue().contains(row.id()); });
  const StagePtr stage = scenario().getStageById(newCard.id());
  game.close();
  const auto beginner = players::fresh().atLevel(35);
  const int before = stage->row().pre_stage();
  // The first login served only to read the stage. This one stands just before it: with everything
  // up to the preceding stage passed, or with nothing passed if there is none, in which case the
  // chapter's own story has to be closed first.
  enterAs(before > 0 ? beginner.passedUpTo(before) : beginner);
  if (before == 0) closeStory();

  game.tapFlag(stage->getCheckPointIndex());
  game.tap("btnGoFight");
  game.advance(3);
  game.picture("campaign/battle-story");
  EXPECT_FALSE(game.shows("btnStartBattle"));
  closeStory();
  EXPECT_FALSE(game.shows("btnStartBattle"));
  game.waitUntil([&] { return game.find<CardTypeIntroductionView>() != nullptr; });
  game.advance(1);
  game.picture("campaign/battle-new-card");
  game.tapAt({320, 480});
  game.advance(1);
  EXPECT_FALSE(game.find<CardTypeIntroductionView>());

  // Passed on the server without a fight, so that the next attempt is no longer the first.
  game.editPlayer([&](standin::Player& player) { standin::StageBook(player).pass(stage->row()); });
  // The jump that other screens make to a stage, none of which is built yet.
  navigator().go(route::Scenario{Goal::Stage, stage->getStageId()});
  game.advance(1);
  // The stage passed finished the first main task, whose award stops the player.
  game.claimMainTaskAward();
  game.tapFlag(stage->getCheckPointIndex());
  game.tap("btnEasy");
  game.tap("btnGoFight");
  game.waitFor("btnStartBattle");
  EXPECT_FALSE(game.shows("ScenarioDialogView"));
}

TEST_F(CampaignJourney, WinningTheTenthCheckPointOpensTheNextChapter) {
  // Leaves the tenth checkpoint of chapter 2 as the next to win.
  enterAs(players::veteran().passedUpTo(1020091));
  EXPECT_TRUE(game.shows("AnimMapLightCCB"));
  EXPECT_FALSE(game.shows("tab3"));
  game.tapFlag(10);
  winFromPopup(game);
  EXPECT_EQ(shownChapter(), 3);
  EXPECT_TRUE(game.shows("AnimMapRainCCB"));
  EXPECT_FALSE(game.shows("AnimMapLightCCB"));
  closeStory();
  // The award of the task that the fight finished waits until the story has been read.
  game.claimMainTaskAward();
  game.advance(3);
  game.picture("campaign/chapter-3-new");

  game.tap("tab2");
  EXPECT_EQ(shownChapter(), 2);
  // Choosing a tab makes the chapter's first stage the current one, while the map is centred on
  // flag 10.
  EXPECT_EQ(scenario().getCurrentStage()->getStageId(), 1020011);
  EXPECT_TRUE(isCentred(10));
  // No time is let pass between the two taps, so chapter 3 is left before a story could begin.
  game.tap("tab3");
  game.tap("tab2");
  game.advance(1);
  EXPECT_FALSE(game.shows("ScenarioDialogView")) << "the story of a chapter that was left at once";
  game.tap("btnStarBox");
  game.advance(1);
  game.tap("btnClaim");
  EXPECT_FALSE(scenario().checkHasAwardOnChapter(2));
}

TEST_F(CampaignJourney, JumpsLandOnWhatIsOpenAndSayWhatIsNot) {
  loginAs(players::veteran());
  const struct {
    route::Scenario route;
    const char* toast;
    int chapter, currentStage;
  } jumps[] = {
      {{Goal::Stage, 1020091}, "stage_not_open", 2, 0},
      {{Goal::ChapterOfStage, 1030011}, "chapter_not_open", 2, 0},
      {{Goal::ChapterOfStage, 1010011}, nullptr, 1, 0},
      {{Goal::Stage, 1010033}, "stage_grade_not_open", 1, 1010032},
      {{Goal::Stage, 1020022}, nullptr, 2, 1020022},
      {{Goal::EliteStage}, nullptr, 1, 2010011},
  };
  for (const auto& jump : jumps) {
    SCOPED_TRACE(jump.route.stageId);
    // Taken before the jump, as the jump may change it.
    const int before = scenario().getCurrentStage()->getStageId();
    // The jumps of other screens, which are what is tried here.
    navigator().go(jump.route);
    game.advance(0.2);
    if (jump.toast) {
      EXPECT_TRUE(game.showsText(_tr(jump.toast)));
    }
    EXPECT_EQ(shownChapter(), jump.chapter);
    EXPECT_EQ(map().getIsElite(), jump.route.goal == Goal::EliteStage);
    EXPECT_EQ(scenario().getCurrentStage()->getStageId(), jump.currentStage ? jump.currentStage : before);
    game.advance(4);
  }

  auto& controller = *ControllerFactory::Instance().getCurController<ScenarioController>();
  // An id that no stage has throws and is not answered with a toast.
  EXPECT_THROW(controller.gotoStageById(42), std::out_of_range);
  // The map centres the checkpoint, points a finger at it and selects the very stage asked for,
  // not merely the checkpoint's first.
  controller.gotoStageById(1010042, true, true);
  EXPECT_TRUE(isCentred(4));
  EXPECT_TRUE(flagShows(4, "finger"));
  EXPECT_EQ(scenario().getStageById(1010042)->getCheckPoint()->getSelectedStage()->getStageId(), 1010042);
}

TEST_F(CampaignJourney, AnEmptyLineUpAsksForNoFight) {
  // Empties the line-up on the server before the login, so the client starts without one.
  enterAs(players::veteran().with([](standin::Player& player) { player.state().clear_battle(); }));
  // A flag would refuse first.
  game.find<ScenarioView>()->reqPVEFightCheck(scenario().getCurrentStage());
  game.advance(1);
  EXPECT_TRUE(game.showsText(_tr("need_more_card_on_battle")));
  EXPECT_TRUE(navigator().isOn(ControllerType::SCENARIO_CONTROLLER));
}

TEST_F(CampaignJourney, AReconnectUnderAnOpenPopupBreaksNothing) {
  const auto reconnect = [&] {
    // A new login replaces the chapter objects, so a different pointer shows that it is complete.
    // Connection state alone would not tell whether the scenario has been filled again.
    const ChapterPtr before = scenario().getChapterById(2);
    game.server.dropConnections();
    game.waitUntil([&] { return scenario().getChapterById(2) != before; }, 30, "the new login");
    game.advance(2);
  };
  enterAs(players::veteran());
  game.tap("tab1");
  game.tap("btnStarBox");
  reconnect();
  // The popup was opened before the reconnect, yet its claim has to reach the new scenario, which
  // the red dot then shows.
  game.tap("btnClaim");
  game.tap("closeHandler");
  EXPECT_FALSE(hasRedDot(1));

  game.tapFlag(3);
  reconnect();
  game.tap("btnClose");
  game.tapFlag(4);
  reconnect();
  // Here too the popup is older than the login, and the fight begun from it must be won and lead
  // back to flag 4.
  game.tap("btnEasy");
  winFromPopup(game);
  EXPECT_EQ(shownChapter(), 1);
  EXPECT_TRUE(isCentred(4));
}
