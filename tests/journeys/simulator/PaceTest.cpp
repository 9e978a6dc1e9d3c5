/*
 * Checks that battles keep a watchable pace, by the server's clock. One test times an early stage
 * fought to its end, the other the intro battle's dialogue, tapped through line by line. Logging
 * in and setting up stay outside the measured work.
 */
#include "client/config/AllConfig.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/battle/BattleConfig.h"
#include "client/view/battle/playback/BattleDialogueView.h"
#include "config/campaign.pb.h"
#include "engine/scene/Director.h"
#include "standin/player/Player.h"
#include "support/journey/Journey.h"

namespace client {
namespace {

class BattlePaceJourney : public support::Journey {
protected:
  template <class Work>
  int64_t secondsOf(Work work) {
    // The work runs to its end between the two readings, so only what is inside it counts.
    const int64_t start = game.server.now();
    work();
    return game.server.now() - start;
  }
};

// The starter, with two of the first chapter's recruits.
void enlistRecruits(standin::Player& player) {
  for (const auto& [unit, cell] : {std::pair(14010301, 13), std::pair(12030201, 14)}) {
    auto& place = *player.state().mutable_battle()->mutable_battle(0)->add_cards();
    // The card has to be in the inventory first, as the place in the formation refers to it by the
    // id given there.
    place.set_card(player.inventory().addCard(unit).id());
    place.set_pos(cell);
  }
}

TEST_F(BattlePaceJourney, AnEarlyFightIsWatchedInTwentyToFortySeconds) {
  constexpr int kStage = 1010051;
  game.loginAs(support::players::fresh().passedUpTo(kStage).with(enlistRecruits));
  game.prepareStage(kStage);
  const int64_t seconds = secondsOf([&] { game.fightToTheEnd(); });
  EXPECT_GE(seconds, 20);
  EXPECT_LE(seconds, 40);
}

TEST_F(BattlePaceJourney, TheIntroBattleSpeaksEveryLineWithinAMinute) {
  game.loginAs(support::players::fresh());
  navigator().go(route::Battle{fight::Intro{}});
  int lines = 0;
  for (const auto& line : AllConfig::dialogue()) lines += line.stage_id() == BattleConfig::LocalPlayStageId;
  // With no lines the loop below would do nothing and the time limit would be met without a
  // battle.
  ASSERT_GT(lines, 0);

  const int64_t seconds = secondsOf([&] {
    // Each line stays for one second before the tap moves on, and that second counts towards the
    // minute. The 60 given to waitUntil limits the wait for a single line; the check at the end
    // limits the total.
    for (int line = 1; line <= lines; ++line) {
      game.waitUntil([&] { return game.find<BattleDialogueView>() != nullptr; }, 60, "the next line");
      game.advance(1);
      game.picture(fmt::format("battle/intro-{}", line));
      game.tapAt(engine::screenCenter());
    }
  });
  EXPECT_LT(seconds, 60);
}

}  // namespace
}  // namespace client
