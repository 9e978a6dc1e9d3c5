/*
 * Plays the world boss from the activity hall on both sides of its opening hour, which the
 * server's clock decides. One test moves the clock past noon before login, joins, fights to the
 * end and compares the coins; the other leaves the clock at its start and taps the disabled join
 * button for its message.
 */
#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/battle/Battle.h"
#include "client/model/player/Player.h"
#include "client/view/battle/BattleView.h"
#include "engine/widget/Button.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "support/journey/City.h"
#include "support/standin/StandinHost.h"

namespace client {
namespace {

constexpr int kFirstFarCell = 16;

// The boss stands in the enemy half of the field, to be seen and fought.
int bossesInTheFarHalf(const Battle& battle) {
  int count = 0;
  // Each comparison adds 0 or 1, so a boss at position 16 counts and one at 15 does not. A boss
  // placed in the near half therefore gives 0, and a doubled one gives 2.
  for (const auto& [index, card] : battle.getCards())
    count += card->getIsBoss() && card->getPos() >= kFirstFarCell;
  return count;
}

// Two hours after the server's start time, so a test that never sets the clock logs in before
// noon.
constexpr int64_t kNoon = support::StandinHost::kStartTime + 2 * base::kHour;

TEST_F(PlayedFindingsJourney, AWorldBossFightShowsTheBossAndWhatTheFightDealt) {
  game.server.setTime(kNoon + base::kMinute);
  loginAs(players::veteran());
  game.tap("bottomEntry3");
  game.advance(0.5);
  support::tapHallTab(game, ActMenu::BOSS);
  game.advance(1);
  game.tap("bossJoin1");
  game.advance(0.5);
  game.tap("bossBattle");
  game.waitFor("btnStartBattle");
  game.advance(1);
  EXPECT_EQ(bossesInTheFarHalf(*game.node<BattleView>("BattleView").getBattleData()), 1);
  picture("boss-preview");
  game.tap("btnStartBattle");
  game.advance(3);
  EXPECT_EQ(bossesInTheFarHalf(*game.node<BattleView>("BattleView").getBattleData()), 1);
  picture("boss-fight");
  // Read before the fight is played out, so that the payment for the damage falls between the two
  // readings.
  const int64_t coins = player().getCoin();
  game.fightToTheEnd();
  game.waitFor("scale9SpriteBg");
  game.advance(1);
  picture("boss-result-animation");
  game.readResult();
  picture("boss-result");
  EXPECT_GT(player().getCoin(), coins) << "the damage is paid";
}

// Before noon no boss is out: a tap on a grey join button says so.
TEST_F(PlayedFindingsJourney, AGreyJoinButtonOfABossNotYetOutSaysWhyNot) {
  loginAs(players::veteran());
  game.tap("bottomEntry3");
  game.advance(0.5);
  support::tapHallTab(game, ActMenu::BOSS);
  game.advance(1);
  const auto& join = game.node<engine::Button>("bossJoin1");
  ASSERT_FALSE(join.isEnabled());
  game.tapAt(game.spotOn(join));
  EXPECT_TRUE(game.showsText(_tr("boss_is_close")));
  picture("boss-not-out");
}

}  // namespace
}  // namespace client
