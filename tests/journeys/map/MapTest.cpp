/*
 * Tests the campaign map as a player meets it: its look in each chapter and window size, how flags
 * answer touches, and the elite track with its sweeps. Each test shapes a player through a preset,
 * enters the campaign and checks what is shown, sometimes editing the player on the server midway.
 * Layout tests set the window before launching, while touch tests depend on the time let pass
 * between steps.
 */
#include "client/controller/ControllerFactory.h"
#include "client/controller/scenario/ScenarioController.h"
#include "client/model/Prompts.h"
#include "client/view/component/card/OrbitCard.h"
#include "client/view/scenario/HiddenStageTip.h"
#include "client/view/scenario/map/MapFlag.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollView.h"
#include "journeys/map/CampaignJourney.h"
#include "support/core/MissingRow.h"

using namespace client;
using namespace engine;

TEST_F(CampaignJourney, EveryChapterHasItsOwnMapAndWeather) {
  enterAs(players::veteran().passedUpTo(1030061).withAllStarsOf(2).passedUpTo(1010042));
  const char* weathers[] = {"AnimMapCloudCCB", "AnimMapLightCCB", "AnimMapRainCCB"};
  for (int chapter = 1; chapter <= 3; ++chapter) {
    game.tap("tab" + std::to_string(chapter));
    EXPECT_TRUE(game.shows(weathers[chapter - 1]));
    EXPECT_EQ(game.shows("btnHiddenTip"), chapter > 1);
    if (chapter > 1) {
      // Every star was granted for chapter 2 only, so its hidden flag shows while the one in
      // chapter 3 does not.
      EXPECT_EQ(flag(11).isVisible(), chapter == 2) << "the hidden flag waits for every star";
    }

    auto& window = game.node<ScrollView>("mapWindow");
    // Pages are 600 apart on a window 640 wide, so neighbouring pictures share 40. A page is taken
    // only if it shows something beyond that strip: a map 1240 wide gives two pages, one 1280 wide
    // gives three.
    for (int page = 0; page * 600 + 40 < map().size().width; ++page) {
      window.setOffset({-600.f * page, window.offset().y});
      game.advance(1.04);
      game.picture(fmt::format("campaign/chapter-{}-map-{}", chapter, page + 1));
    }
  }
  game.tap("btnHiddenTip");
  EXPECT_TRUE(game.find<OrbitCard>());
}

TEST_F(CampaignJourney, ADropWithoutItsRowLeavesOnlyTheHiddenStagesCardOut) {
  loginAs(players::veteran().passedUpTo(1030061).withAllStarsOf(2));
  const auto& track = scenario().getChapterById(2)->getNormalCheckPoints();
  const auto hidden =
      std::ranges::find(track, StageConfig::StageTypeNormalHide, &StageCheckPoint::getStageType);
  // The iterator is dereferenced next, so the test has to stop here if the chapter has no hidden
  // stage.
  ASSERT_NE(hidden, track.end());
  // The login comes first because the stage is found through the scenario, and the rows go before
  // the campaign is entered, so that its screen is built without them.
  for (const int drop : (*hidden)->getFirstStage()->row().first_drop()) support::dropRow("drop", drop);
  game.enterCampaign();
  game.tap("tab2");
  EXPECT_TRUE(game.shows("btnHiddenTip"));
  ASSERT_TRUE(game.find<HiddenStageTip>());
  // The tip itself must still be there; only the card in it is hidden.
  EXPECT_FALSE(game.find<HiddenStageTip>()->find("CardHeadView")->isVisibleInTree());
  EXPECT_EQ(shownChapter(), 2);
  EXPECT_TRUE(game.log().contains("which has no row"));
}

// Back from a win the map centres the flag just fought, and the next one must be there to be tapped.
TEST_F(CampaignJourney, WithTheLastFlagFoughtCentredTheNextIsInFullView) {
  enterAs(players::veteran().passedUpTo(1030101).withAllStarsOf(2).withAllStarsOf(3));
  const Rect view = game.node("mapWindow").worldBounds();
  for (int chapter = 1; chapter <= 3; ++chapter) {
    game.tap("tab" + std::to_string(chapter));
    game.advance(1);
    const auto& track = map().getChapter()->getTrack(false);
    // Starts at 1 because each flag is checked with the one before it centred.
    for (size_t next = 1; next < track.size(); ++next) {
      map().lookAtMapFlagByStage(track[next - 1]->getFirstStage());
      const Rect target = flag(track[next]->getIndex()).find("btnMapFlag")->worldBounds();
      // With both opposite corners inside the window, the whole button is.
      EXPECT_TRUE(view.contains(target.origin()) && view.contains({target.maxX(), target.maxY()}))
          << "chapter " << chapter << ", flag " << track[next]->getIndex();
    }
  }
}

TEST_F(CampaignJourney, TheMapFillsTallAndWideScreens) {
  for (const Size window : {Size(640, 1136), Size(720, 960)}) {
    game.window = window;
    game.launch();
    enterAs(players::veteran());
    game.picture(fmt::format("campaign/map-{}x{}", window.width, window.height));
    const Rect land = map().worldBounds(), view = game.node("mapWindow").worldBounds();
    // Only the height is compared, since the map is wider than its window and scrolls sideways. It
    // may reach past the window above and below, but must not leave a gap.
    EXPECT_LE(land.y, view.y);
    EXPECT_GE(land.y + land.height, view.y + view.height);
  }
}

// The map, its bars and a question over it stand where a start at the window's new size puts them.
TEST_F(CampaignJourney, AResizedWindowIsLaidOutAsAStartAtThatSize) {
  const auto places = [&] {
    // Kept as text, so that a failed comparison names the node and shows both of its places.
    std::vector<std::string> bounds;
    for (const char* name : {"btnHome", "bottomRow", "btnRecharge", "mapWindow", "tab1", "pop_bg3"}) {
      const auto box = game.node(name).worldBounds();
      bounds.push_back(fmt::format("{} at {},{} {}x{}", name, box.x, box.y, box.width, box.height));
    }
    return bounds;
  };

  for (const Size window : {Size(640, 1136), Size(720, 960)}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    game.window = window;
    game.launch();
    enterAs(players::veteran());
    prompts().alert("天下大势，分久必合");
    game.advance(1);
    const auto started = places();

    // The second run starts at the usual size and is resized while it runs. Player, question and
    // waiting time match the first run, so that the size at the start is the only difference.
    game.window = {640, 960};
    game.launch();
    enterAs(players::veteran());
    prompts().alert("天下大势，分久必合");
    game.advance(1);
    Director::Instance().setOutput(window, window);
    game.advance(1);
    EXPECT_EQ(screenSize(), window);
    EXPECT_EQ(places(), started);
    game.picture(fmt::format("campaign/map-resized-to-{}x{}", window.width, window.height));
  }
}

TEST_F(CampaignJourney, AFlagTellsATapFromADrag) {
  enterAs(players::veteran());
  game.tap("tab1");
  const auto spotOf = [&](int index) { return flag(index).worldBounds().center(); };
  const auto opensPopup = [&] {
    game.advance(1);
    return game.shows("ScenarioPopCheckPoint");
  };
  // The map stands at its right end: a map 2000 wide in a window 640 wide would be at -1360.
  EXPECT_EQ(map().position().x, 640 - map().size().width)
      << "the last flag is too near the end to be centred";
  // No time has passed since the tab was tapped, and the flag does not answer yet. The check then
  // lets a second go by, so the later touches are past that moment.
  game.tapAt(spotOf(7));
  EXPECT_FALSE(opensPopup()) << "in the map's first moment";
  // Together with the last drag of this test this marks the border: a finger that moves 11 has
  // dragged, one that moves 10 has still tapped.
  game.drag(spotOf(7), spotOf(7) + Vec2(0, 11));
  EXPECT_FALSE(opensPopup());

  const float before = map().position().x;
  game.drag({200, 130}, {500, 130});
  EXPECT_EQ(map().position().x, before) << "a touch just above the bottom menu";
  // Far enough to move the map, and it must not open the flag it began on.
  game.drag(spotOf(6), spotOf(6) + Vec2(100, 0));
  EXPECT_GT(map().position().x, before);
  EXPECT_FALSE(opensPopup());

  game.drag(spotOf(6), spotOf(6) + Vec2(0, 10));
  EXPECT_TRUE(opensPopup());
}

TEST_F(CampaignJourney, AFlagExplainsALowLevelAndAFullBag) {
  // Progress has opened flag 7, so it is not grey, yet the tap is refused because the player is
  // below level 3.
  enterAs(players::fresh().passedUpTo(1010061));
  EXPECT_FALSE(isGrey(7));
  game.tapFlag(7);
  EXPECT_TRUE(game.showsText(_tr("unlock_condition_%{lv}", {{"lv", 3}})));

  // Three hundred cards fill the bag, and the tap then brings a question with buttons in place of
  // the stage's popup.
  game.editPlayer([](standin::Player& player) {
    for (int i = 0; i < 300; ++i)
      player.treasury().grant(standin::Reward{standin::Reward::Kind::Card, 14010101, 1});
  });
  game.tapFlag(6);
  game.picture("campaign/flag-full-bag");
  EXPECT_FALSE(game.shows("ScenarioPopCheckPoint"));
  EXPECT_TRUE(game.shows("leftMenuItem"));
}

TEST_F(CampaignJourney, AGuildFlagShowsItsProgressInPlaceOfStars) {
  constexpr int kGuildChapter = 101;
  enterAs(players::veteran());
  const ChapterPtr chapter = scenario().getChapterById(kGuildChapter);
  // The banners are written into the configuration row itself, hence the cast. A guild chapter
  // without any borrows those of the chapter on show, and this has to be done before the flag is
  // made.
  auto& banners = *const_cast<cfg::ChapterConfig&>(chapter->row()).mutable_checkpoint_icons();
  if (banners.empty()) banners = map().getChapter()->row().checkpoint_icons();
  const CheckPointPtr checkPoint = chapter->getNormalCheckPoints().front();
  // Progress counts in hundredths of a percent, so 2900 reads as 29%.
  checkPoint->getFirstStage()->setProgress(2900);

  // The flag already there has to go first, so that the name flag_1 finds the guild flag alone.
  flag(1).removeFromParent();
  map().add<MapFlag>(checkPoint);
  game.advance(4);
  game.tapFlag(1);
  game.picture("campaign/guild-flag");
  EXPECT_EQ(game.textOf("flag_1"), "29%");
  EXPECT_TRUE(isGrey(1));
  EXPECT_FALSE(flagShows(1, "greyStars"));
  EXPECT_FALSE(game.showsText(_tr("unlock_after_conplete_pre_stage")));
}

TEST_F(CampaignJourney, TheEliteTrackIsSweptThenBoughtAgain) {
  // Stages 1 and 2 of the elite track are passed, and the first has no tries left. So flag 1
  // offers to buy, flag 2 can still be swept, and flag 3 is the next to fight.
  enterAs(players::veteran().passedUpTo(2010021).with(spendTries(2010011)));
  EXPECT_FALSE(game.shows("btnElite")) << "the second chapter is not through";
  game.tap("tab1");
  game.tap("btnElite");
  game.advance(1);
  game.picture("campaign/elite-track");
  EXPECT_FALSE(game.shows("btnStarBox"));
  EXPECT_TRUE(flagShows(1, "canBuyIcon"));
  EXPECT_FALSE(flagShows(2, "canBuyIcon"));
  EXPECT_TRUE(flagShows(3, "eliteOverlay"));
  EXPECT_FALSE(flagShows(4, "eliteOverlay"));

  game.tap("btnEliteSweep");
  game.advance(1);
  // Taps the place and not the button, so the touch goes to whatever lies on top there.
  game.tapAt(game.node("ScenarioView").find("btnNormal")->worldBounds().center());
  EXPECT_TRUE(map().getIsElite()) << "a tap on the popup went through to the button under it";
  game.tap("btnStart");
  game.advance(6);
  game.picture("campaign/elite-swept");
  game.tap("btnClose");
  // The sweep has used up the tries of flag 2 as well, so two stages are now for sale.
  EXPECT_TRUE(flagShows(2, "canBuyIcon"));

  // Read before buying. The first stage's price stands for both: at 50 each the question would ask
  // for 100.
  const int price = 2 * scenario().getStageById(2010011)->getBuyPriceNow();
  const auto gold = player().getMoney();
  game.tap("btnEliteSweep");
  game.advance(1);
  game.picture("campaign/elite-buy-tries");
  EXPECT_TRUE(
      game.showsText(_tr("cost_%{money}_buy_%{count}_chapter_elite", {{"money", price}, {"count", 2}})));
  game.tap("leftMenuItem");
  game.advance(1);
  EXPECT_EQ(player().getMoney(), gold - price);
  EXPECT_FALSE(flagShows(1, "canBuyIcon"));
  game.tap("btnClose");

  game.enterCampaign();
  game.tap("btnNormal");
  EXPECT_FALSE(map().getIsElite());
  EXPECT_FALSE(game.shows("btnEliteSweep"));
}

TEST_F(CampaignJourney, TheNormalButtonAnswersUnderTheMaskOfAScreenBeingPutInPlace) {
  enterAs(players::veteran().passedUpTo(2010021));
  game.tap("tab1");
  game.tap("btnElite");
  game.tap("btnEliteSweep");
  game.advance(1);
  game.tap("btnStart");
  game.advance(6);
  game.tap("btnClose");

  // A screen is put in place within the frame that builds it, so only one built by hand still wears its mask.
  auto* controller = ControllerFactory::Instance().getCurController<ScenarioController>();
  ASSERT_TRUE(controller);
  Node& shown = game.node("ScenarioView");
  // Added beside the shown screen and above it. From here on the button is looked up within this
  // copy, as its name alone would fit both screens.
  Node& built = *shown.parent()->addChild(make<ScenarioView>(controller));
  ASSERT_TRUE(map().getIsElite()) << "the last stage swept is on the elite track";
  game.tap(*built.find("btnNormal"));
  EXPECT_FALSE(map().getIsElite());
  built.removeFromParent();
}

TEST_F(CampaignJourney, ASweepThatCannotBeginSaysWhy) {
  // Chapter 2 has every star, so its hidden stage is open, but that stage's tries are spent. No
  // elite stage is passed, which leaves the elite sweep nothing to do.
  enterAs(players::veteran().withAllStarsOf(2).with(spendTries(1020111)));
  closeStory();
  game.tap("tab1");
  game.tap("btnElite");
  game.tap("btnEliteSweep");
  game.advance(1);
  EXPECT_TRUE(game.showsText(_tr("no_elite_to_saodang")));
  game.tapAt({320, 140});

  game.tap("btnNormal");
  game.advance(1);
  game.tapFlag(1);
  game.tap("btnAutoFight");
  game.advance(1);
  EXPECT_TRUE(game.showsText(_tr("can_saodang_after_pass_curstage")));
  game.tapAt({320, 140});

  // Spends exactly what the player has, which brings stamina to zero; the expectation catches a
  // refused payment, which would leave some over.
  game.editPlayer([](standin::Player& player) {
    constexpr auto kStamina = standin::Reward::Kind::Stamina;
    EXPECT_TRUE(player.treasury().spend(standin::Reward::of(kStamina, player.treasury().balance(kStamina))));
  });
  game.tap("tab2");
  game.advance(1);
  game.picture("campaign/hidden-flag-used-up");
  EXPECT_TRUE(flagShows(11, "usedUpIcon"));
  EXPECT_FALSE(flagShows(11, "openMarker"));
  // This flag has all its stars, so a sweep here is not held back by missing stars as on flag 1,
  // and the want of stamina shows.
  game.tapFlag(10);
  game.tap("btnAutoFight");
  game.advance(1);
  EXPECT_FALSE(game.shows("ScenarioPopQuickFight"));
  EXPECT_TRUE(game.showsText(_tr(Strings::FASTBUY_HIT_SPRITE)));

  // A full day passes the daily reset at whatever hour the test starts. The map is left open, so
  // the flag has to change without being entered again.
  game.server.skip(24 * 3600);
  game.waitUntil([&] { return flagShows(11, "openMarker"); }, 20, "the new day's tries");
}
