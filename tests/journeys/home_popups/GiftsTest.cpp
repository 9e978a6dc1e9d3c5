/*
 * Claims the gifts of the DaySurprise and FestivalGift popups and checks what the player gets,
 * what is refused, and by which side. The account's age, given to start(), decides which day can
 * be claimed. Holding the server's replies lets a test change the server's state, or close the
 * popup, between a claim and its answer.
 */
#include "HomeJourneyPopups.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/DaySurprise.h"
#include "protocol/draw.pb.h"
#include "protocol/home.pb.h"

namespace client {
namespace {

using namespace engine;

// Looks the button up anew on each call, so it belongs to the popup now open. The day's node and
// its button must exist, because the result is dereferenced unchecked.
Button& claimButton(support::Game& game, int day) {
  return *game.node("day_" + std::to_string(day)).find<Button>("bn_fetch");
}

int surprisesTaken() {
  return Activity::Instance().daySurprise().getDaySurpriseRebateData()->currentDrawCount;
}

TEST_F(HomeJourneyPopups, DailySurprisesAreClaimedInTheirOrder) {
  // An account one day old is in its second day, so days 1 and 2 are open and day 3 is disabled.
  start(players::veteran(), 1);
  const int64_t gold = player().getMoney();
  openEntry("DaySurprise");
  EXPECT_FALSE(claimButton(game, 3).isEnabled());
  game.tap(claimButton(game, 2));
  EXPECT_TRUE(says("fetch fron bonus firstly"));
  // The wrong order is refused by the client itself, before a request goes out.
  EXPECT_EQ(game.server.countRequests<proto::QueryDrawCardRebateC2S>(), 0);

  game.tap(claimButton(game, 1));
  EXPECT_EQ(player().getMoney(), gold + 100);
  EXPECT_FALSE(claimButton(game, 1).isVisible());
  game.advance(4);
  game.picture("home/day-surprise");
  game.tap("item_12040201");
  game.advance(1);
  game.tap("closeCard");
  game.advance(1);
  game.tap(claimButton(game, 2));
  EXPECT_EQ(surprisesTaken(), 2);
  game.tapAt(kOutside);
  EXPECT_FALSE(game.shows("DaySurpriseView"));
}

TEST_F(HomeJourneyPopups, AFullBagStopsASurpriseBeforeItIsAskedFor) {
  start(players::veteran().with([](standin::Player& player) {
    player.common().mutable_limit()->set_max_backup_card_bag_size(1);
  }),
        1);
  openEntry("DaySurprise");
  game.tap(claimButton(game, 1));
  // The first surprise still goes through. With a limit of 1 the second is stopped by the full
  // card bag, so the count stays at 1.
  game.tap(claimButton(game, 2));
  EXPECT_TRUE(says("card bag is full"));
  EXPECT_EQ(surprisesTaken(), 1);
}

TEST_F(HomeJourneyPopups, TheFestivalOffersTodaysGiftAloneAndAgainAfterARefusal) {
  start(players::veteran(), 1);
  const int64_t coins = player().getCoin();
  openEntry("FestivalGift");
  EXPECT_FALSE(claimButton(game, 3).isEnabled());
  game.picture("home/festival-gift");

  const auto setFlag = [this](int flag) {
    game.editPlayer([flag](standin::Player& player) { player.today().set_festival(flag); });
  };
  // The flag is 1 when the claim is sent and 0 again before the replies are let go. The popup
  // therefore receives a refusal, yet the gift can be claimed by the next tap.
  game.server.holdReplies();
  setFlag(1);
  game.tap(claimButton(game, 2));
  setFlag(0);
  releaseReplies();
  EXPECT_TRUE(says("has award"));
  EXPECT_EQ(player().getCoin(), coins);

  game.tap(claimButton(game, 2));
  EXPECT_EQ(player().getCoin(), coins + 20000);
  EXPECT_TRUE(game.shows("sprite_hasFetched"));
}

TEST_F(HomeJourneyPopups, GiftsArriveOnceAfterTheirPopupsHaveClosed) {
  start();
  const std::pair<const char*, int> gifts[] = {{"DaySurprise", 100}, {"FestivalGift", 60}};
  for (const auto& [entry, worth] : gifts) {
    const int64_t gold = player().getMoney();
    openEntry(entry);
    tapAndOutwait("bn_fetch");
    game.tap("bn_close");
    // Reset after the popup has closed, so that the count covers just the update caused by the
    // late reply.
    tipUpdates = 0;
    releaseReplies();
    EXPECT_EQ(player().getMoney(), gold + worth) << entry;
    EXPECT_EQ(tipUpdates, 1) << entry;
  }
  EXPECT_EQ(surprisesTaken(), 1);
  EXPECT_EQ(player().getFestivalGiftFlag(), 1);
}

}  // namespace
}  // namespace client
