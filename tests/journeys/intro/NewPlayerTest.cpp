/*
 * Follows the beginner's guide from a new account through two won battles, checking at each step
 * that what it points at and what it says fit the screen. The fixture builds this up in layers:
 * tapping through stories, following a list of step numbers, then the whole path to the second
 * win. The same path runs on the default window and on two other shapes. Further checks see that
 * progress survives a relaunch and that a new feature is announced to a player of a higher level.
 */
#include "client/model/package/Package.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/battle/board/BattleGrid.h"
#include "client/view/guide/GuideLayer.h"
#include "engine/scene/Director.h"
#include "journeys/login/LoginJourney.h"
#include "standin/player/Player.h"

namespace client {
namespace {

class NewPlayerJourney : public LoginJourney {
protected:
  // Height of the strip below the hole that the words must leave free: a hole at y 300 keeps 260
  // to 300 clear.
  static constexpr float kNameRoom = 40;

  void tapScreen() { game.tapAt(engine::screenCenter()); }

  // Taps only while a view that waits for a tap is shown, claims the main task's award in each
  // round and gives up after 400 rounds of 0.5, or 200 seconds.
  void tapThroughTo(const std::function<bool()>& hasArrived) {
    for (int taps = 0; taps < 400 && !hasArrived(); ++taps) {
      if (game.shows("storyTapHint") || game.shows("BattleDialogueView") ||
          game.shows("ScenarioDialogView") || game.shows("CardTypeIntroductionView"))
        tapScreen();
      game.claimMainTaskAward();
      game.advance(0.5);
    }
    ASSERT_TRUE(hasArrived());
  }

  void playUpToTheCity() {
    reachLoginScreen();
    makeTemporaryAccount();
    game.enterGame();
    tapThroughTo([this] { return game.shows("nameInputBg"); });
    game.advance(0.5);
    nameAndTakeTheFirstGeneral("常山小将");
  }

  // Gives 0 when no guide layer is on screen, so 0 doubles as "no guide".
  int shownStep() { return game.find<GuideLayer>() ? game.find<GuideLayer>()->getStepId() : 0; }

  // How far a rectangle reaches beyond the screen on its worst side.
  static float overhang(engine::Rect rect) {
    // On a screen 640 wide, a rectangle from x 600 with a width of 60 gives 20. One that lies
    // wholly inside gives 0, never a negative number.
    const engine::Size screen = engine::screenSize();
    return std::max({-rect.x, -rect.y, rect.maxX() - screen.width, rect.maxY() - screen.height, 0.f});
  }

  // What the step points at lies on the screen, but for a sliver, and the adviser's words lie wholly on it,
  // about its middle: their picture leans a little to the left, for the adviser.
  static void expectFits(const GuideLayer& layer) {
    if (const engine::Rect hole = layer.getMaskRect(); !hole.isEmpty()) {
      // The allowed sliver is a tenth of the shorter side: a hole of 100 by 60 may reach 6 beyond
      // the edge.
      EXPECT_LE(overhang(hole), std::min(hole.width, hole.height) / 10) << "the hole";
    }
    const engine::Node& bubble = *layer.find("guideBubble");
    if (!bubble.isVisible()) return;
    const engine::Rect words = bubble.worldBounds();
    EXPECT_LE(overhang(words), 0.5) << "the words";
    EXPECT_NEAR(words.center().x, engine::screenCenter().x, 40) << "the words";
  }

  // Waits for each step in turn, and taps where it points.
  void follow(std::initializer_list<int> steps) {
    for (const int step : steps) {
      // Any step ends the wait, so a wrong one is reported by the comparison below instead of
      // being waited out. The picture is taken before that, and so exists for a failed step too.
      tapThroughTo([&] { return shownStep() != 0; });
      game.advance(1);
      game.picture("home/guide-" + std::to_string(step) + pictureSuffix);
      ASSERT_EQ(shownStep(), step);
      const GuideLayer& layer = *game.find<GuideLayer>();
      SCOPED_TRACE(fmt::format("step {}", step));
      expectFits(layer);
      const engine::Rect hole = layer.getMaskRect();
      // What is pointed at often has its name just under it.
      const engine::Rect underHole{hole.x, hole.y - kNameRoom, hole.width, kNameRoom};
      EXPECT_TRUE(hole.isEmpty() || !game.node("guideBubble").worldBounds().intersects(underHole)) << step;
      // A step without a hole points at nothing and is passed by a tap on the middle of the
      // screen.
      game.tapAt(hole.isEmpty() ? engine::screenCenter() : hole.center());
      game.advance(0.2);
    }
  }

  void win() {
    game.fightToTheEnd();
    game.leaveResult();
  }

  // A fatal assertion leaves only the method it stands in, hence the wrapper around each call that
  // must not be followed by more play after a failure.
  void playThroughTheFirstTwoWins() {
    ASSERT_NO_FATAL_FAILURE(playUpToTheCity());
    ASSERT_NO_FATAL_FAILURE(follow({101, 102, 103, 104, 105}));
    // Step 106 asks for a drag from cell 9 to cell 13. As follow() can only tap, this step is
    // played by hand between 105 and 107.
    game.advance(1);
    game.picture("home/guide-106" + pictureSuffix);
    game.drag(cellPoint(9), cellPoint(13));
    ASSERT_NO_FATAL_FAILURE(follow({107}));
    win();

    ASSERT_NO_FATAL_FAILURE(follow({202, 203, 204, 205, 206}));
    game.advance(1);
    win();
    ASSERT_NO_FATAL_FAILURE(follow({301}));
  }

  // Stays empty on the default window; elsewhere it is for example "-640x1136", which keeps the
  // pictures of the different screens apart.
  std::string pictureSuffix;
};

class NewPlayerOnAnotherScreen : public NewPlayerJourney, public testing::WithParamInterface<engine::Size> {};

TEST_F(NewPlayerJourney, TheGuideLeadsFromAnEmptyFolderThroughTwoWinsAndDoesNotRepeat) {
  ASSERT_NO_FATAL_FAILURE(playThroughTheFirstTwoWins());
  EXPECT_EQ(shownStep(), 0);

  // The relaunch shows that neither the guide nor the passed stage depends on what the running
  // client remembered.
  game.launch();
  game.leaveNoticeBoard();
  game.enterGame();
  game.waitForHome();
  game.advance(1);
  EXPECT_EQ(shownStep(), 0);
  EXPECT_EQ(player().getName(), "常山小将");
  EXPECT_EQ(package().getBattleCards().size(), 2);
  EXPECT_TRUE(Scenario::Instance().getStageById(1010021)->getIsPassed());
}

TEST_F(NewPlayerJourney, ANewFeatureIsAnnouncedAndItsBuildingPointedOut) {
  // Level 13 with newbird_step 3 brings up the announcement on arrival. Once step 402 has been
  // followed, the server must hold 4.
  game.arriveAs(game.server.createAccount(
      players::fresh().atLevel(13).with([](standin::Player& lord) { lord.state().set_newbird_step(3); })));
  game.waitFor("GuidePopup");
  game.advance(1);
  game.picture("home/guide-new-feature");
  game.tap("bn_confirm");
  ASSERT_NO_FATAL_FAILURE(follow({402}));
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_STAGE_CONTROLLER));
  EXPECT_EQ(game.server.player(player().getId()).state().newbird_step(), 4);
}

// The taller phone and the tablet: the guide's steps fit, and its taps reach the buttons.
TEST_P(NewPlayerOnAnotherScreen, IsGuidedThroughTheFirstTwoWins) {
  // Set before the game is played, since every fit check and picture name on the way depends on
  // it.
  game.window = GetParam();
  pictureSuffix = fmt::format("-{}x{}", GetParam().width, GetParam().height);
  ASSERT_NO_FATAL_FAILURE(playThroughTheFirstTwoWins());
  EXPECT_TRUE(Scenario::Instance().getStageById(1010021)->getIsPassed());
}

INSTANTIATE_TEST_SUITE_P(, NewPlayerOnAnotherScreen,
                         testing::Values(engine::Size(640, 1136), engine::Size(720, 960)),
                         [](const auto& info) {
                           // Names each case by its window, such as 640x1136, instead of by its
                           // index.
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace client
