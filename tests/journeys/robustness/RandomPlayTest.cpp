#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Monkey.h"
#include "Robustness.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "standin/player/Player.h"

namespace robustness {
namespace {

constexpr int kGesturesPerRound = 50;
constexpr std::array kReplyDelays{0.0, 0.0, 0.1, 0.5, 2.0};
// Each seed plays this long, and together they play the half hour that a player's evening takes.
constexpr double kMinutesPerSeed = 10;
constexpr std::array<uint64_t, 3> kSeeds{1, 2, 3};

void disturbTheLine(support::StandinHost& server, base::Dice& dice) {
  if (dice.chance(0.1)) server.setReplyDelay(dice.pick(kReplyDelays));
  if (dice.chance(0.03)) server.dropConnections();
}

// Plays on a bad line, and then goes home on a good one.
void playARound(support::Game& game, Monkey& monkey, base::Dice& dice) {
  for (int gesture = 0; gesture < kGesturesPerRound; ++gesture) {
    disturbTheLine(game.server, dice);
    monkey.play();
  }
  game.server.setReplyDelay(0);
  monkey.findTheWayHome();
}

// How far chance went: the clock, and what it showed of the game.
void tellHowFar(double minutes, const Monkey& monkey) {
  fmt::print(stderr, "{:.1f} minutes of game time\n{} screens: {}\n{} popups: {}\n", minutes,
             monkey.screensSeen().size(), fmt::join(monkey.screensSeen(), ", "), monkey.popupsSeen().size(),
             fmt::join(monkey.popupsSeen(), ", "));
}

class RandomPlay : public Robustness, public testing::WithParamInterface<uint64_t> {
protected:
  RandomPlay() : Robustness(GetParam()) {}

  // Round after round until the clock has run so long.
  void playFor(double minutes) {
    while (minutesPlayed() < scaled(minutes) && !HasFailure()) {
      playARound(game, monkey, dice);
      expectTheServersState();
    }
    tellHowFar(minutesPlayed(), monkey);
  }

  Monkey monkey{game, dice};
};

TEST_P(RandomPlay, AVeteranPlaysAtRandomOnABadLine) {
  game.loginAs(players::veteran());
  playFor(kMinutesPerSeed);
}

TEST_P(RandomPlay, ANewcomerPlaysAtRandomOnABadLine) {
  game.launch();
  playFor(kMinutesPerSeed);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::ValuesIn(kSeeds),
                         [](const auto& seed) { return std::to_string(seed.param); });

// From the home screen, chance seldom gets as far as a fight.
TEST_F(Robustness, TheCampaignIsPlayedAtRandomOnABadLine) {
  game.loginAs(players::veteran());
  Monkey monkey(game, dice);
  for (int round = 0; round < scaled(9) && !HasFailure(); ++round) {
    game.editPlayer([](standin::Player& player) { player.daily().mutable_spirit()->set_current(100); });
    if (round % 3 == 0) {
      game.prepareStage(1010011);
      // Chance may have loaded an empty saved line-up, with which no fight starts.
      if (dice.chance(0.5) && !client::package().getBattleCards().empty()) game.fightToTheEnd();
    } else if (round % 3 == 1) {
      client::navigator().go(client::route::Scenario{});
    } else {
      client::navigator().go(client::route::ActivityStage{});
    }
    playARound(game, monkey, dice);
    expectTheServersState();
  }
  tellHowFar(minutesPlayed(), monkey);
}

}  // namespace
}  // namespace robustness
