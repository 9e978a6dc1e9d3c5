/*
 * Plays the introductory battle, from the prologue through its spoken lines to the epilogue, the
 * nickname and the first general. One test starts from a fresh install with a temporary account,
 * the others log in as a newcomer. All of them move on by tapping in loops that watch which view
 * is shown, since the battle decides when a line appears.
 */
#include <set>

#include "client/model/Prompts.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "engine/scene/Director.h"
#include "journeys/login/LoginJourney.h"
#include "standin/player/Player.h"

namespace client {
namespace {

using BattleJourney = LoginJourney;

TEST_F(BattleJourney, AFreshInstallPlaysFromThePrologueToTheFirstGeneral) {
  const auto tapScreen = [this] { game.tapAt(engine::screenCenter()); };
  reachLoginScreen();
  makeTemporaryAccount();
  game.enterGame();
  game.waitFor("storyTapHint");
  tapScreen();
  ASSERT_TRUE(navigator().isOn(ControllerType::BATTLE_CONTROLLER));

  std::set<std::string> lines;
  while (true) {
    game.waitUntil([this] { return game.shows("BattleDialogueView") || game.shows("StoryPrintView"); }, 120,
                   "a line or the epilogue");
    if (game.shows("StoryPrintView")) break;
    game.advance(0.5);
    // The insertion fails for a line already heard, which also catches a tap that did not move the
    // dialogue on.
    ASSERT_TRUE(lines.insert(game.textOf("labelLine")).second) << "a line is spoken twice";
    if (lines.size() % 3 == 1) game.picture("battle/intro-line-" + std::to_string(lines.size()));
    tapScreen();
  }
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("虎牢关")));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("明主")));

  game.waitForText(_tr("battle_story_end"));
  game.advance(0.5);
  game.picture("login/epilogue");
  game.waitFor("nameInputBg", 3);
  // The battle must not leave its own speed behind for the screens that follow.
  EXPECT_EQ(engine::scheduler().timeScale(), 1);
  game.advance(0.5);
  nameAndTakeTheFirstGeneral("常山小将");

  EXPECT_FALSE(game.shows("CreateRoleView"));
  EXPECT_EQ(game.server.player(player().getId()).name(), "常山小将");
  ASSERT_EQ(package().getBattleCards().size(), 1);
  EXPECT_EQ(package().getBattleCards()[0]->getName(), "马超");
}

TEST_F(BattleJourney, AToastReadsOverAFallenLeadersSeal) {
  game.loginAs(players::newcomer());
  // At most 3000 steps of 0.1, or 300 seconds of play, so a seal that never comes ends in the
  // failed check below.
  for (int step = 0; step < 3000 && !game.shows("seal"); ++step) {
    if (game.shows("BattleDialogueView")) game.tapAt(engine::screenCenter());
    game.advance(0.1);
  }
  ASSERT_TRUE(game.shows("seal"));
  game.advance(0.3);
  prompts().toast(_tr("feature_not_open"));
  game.advance(0.5);
  game.picture("battle/toast-over-seal");
}

TEST_F(BattleJourney, SkippingTheIntroByImpatientTapsStillLeadsToTheNickname) {
  game.loginAs(players::newcomer());
  game.waitFor("BattleDialogueView");
  // Kept as a point, because the later taps must go on landing there even when the button itself
  // has gone.
  const engine::Vec2 skip = game.node("btnSkip").worldBounds().center();
  for (int taps = 0; taps < 100 && !game.shows("nameInputBg"); ++taps) {
    game.tapAt(skip);
    game.advance(0.3);
  }
  EXPECT_TRUE(game.shows("nameInputBg"));
}

}  // namespace
}  // namespace client
