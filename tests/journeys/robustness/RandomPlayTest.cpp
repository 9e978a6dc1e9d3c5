#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Monkey.h"
#include "Robustness.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "standin/player/Player.h"

namespace robustness {
namespace {

constexpr int kGesturesPerRound = 50;
constexpr std::array kReplyDelays{0.0, 0.0, 0.1, 0.5, 2.0};
// Each seed plays this long, and together they play the half hour that a player's evening takes.
constexpr double kMinutesPerSeed = 10;
constexpr std::array<uint64_t, 3> kSeeds{1, 2, 3};

// A line that now and then slows down, stalls, drops or finds no server, and comes back.
class BadLine {
public:
  BadLine(support::StandinHost& server, base::Dice& dice) : _server(server), _dice(dice) {}

  // Before each gesture.
  void disturb() {
    if (_outage > 0) {
      if (--_outage == 0) mend();
      return;
    }
    if (_dice.chance(0.1)) _server.setReplyDelay(_dice.pick(kReplyDelays));
    if (_dice.chance(0.03)) _server.dropConnections();
    // What a stalled line holds back comes all at once; only the pings still pass, as the line stays up.
    if (_dice.chance(0.01)) {
      _server.holdReplies();
      _isStalled = true;
      _outage = static_cast<int>(_dice.between(3, 30));
    } else if (_dice.chance(0.004)) {
      _server.stop();
      _isStopped = true;
      _outage = static_cast<int>(_dice.between(3, 30));
    }
  }

  void mend() {
    _outage = 0;
    _server.setReplyDelay(0);
    if (std::exchange(_isStalled, false)) _server.releaseReplies();
    if (std::exchange(_isStopped, false)) _server.start();
  }

private:
  support::StandinHost& _server;
  base::Dice& _dice;
  int _outage = 0;  // Gestures until the line comes back.
  bool _isStalled = false;
  bool _isStopped = false;
};

// Plays on a bad line, and then goes home on a good one.
void playARound(support::Game& game, Monkey& monkey, base::Dice& dice) {
  BadLine line(game.server, dice);
  for (int gesture = 0; gesture < kGesturesPerRound; ++gesture) {
    line.disturb();
    monkey.play();
  }
  line.mend();
  monkey.findTheWayHome();
}

// How far chance went: the clock, the player's level, and what it showed of the game.
void tellHowFar(double minutes, const Monkey& monkey) {
  fmt::print(stderr, "{:.1f} minutes of game time, at level {}\n{} screens: {}\n{} popups: {}\n", minutes,
             client::player().getLevel(), monkey.screensSeen().size(), fmt::join(monkey.screensSeen(), ", "),
             monkey.popupsSeen().size(), fmt::join(monkey.popupsSeen(), ", "));
}

class RandomPlay : public Robustness, public testing::WithParamInterface<uint64_t> {
protected:
  RandomPlay() : Robustness(GetParam()) {}

  // Round after round until the clock has run so long.
  void playFor(double minutes) {
    while (minutesPlayed() < scaled(minutes) && !HasFailure()) {
      // Chance alone seldom leaves the city's neighbourhood.
      monkey.takeAWayIn();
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

INSTANTIATE_TEST_SUITE_P(Robustness, RandomPlay, testing::ValuesIn(kSeeds),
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
