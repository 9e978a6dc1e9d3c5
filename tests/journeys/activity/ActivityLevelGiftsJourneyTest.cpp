#include <algorithm>

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/activity/HallTabs.h"
#include "client/model/player/Player.h"
#include "client/view/activity/ActivityBonusLevelupView.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "protocol/activity.pb.h"
#include "standin/player/Player.h"

namespace client {
namespace {

class ActivityHallJourneyLevelGifts : public ActivityHallJourney {
protected:
  ActivityBonusLevelupView& tab() const { return *game.find<ActivityBonusLevelupView>(); }
  std::vector<int> levels() const {
    std::vector<int> levels;
    for (const auto& gift : tab().gifts()) levels.push_back(gift.level);
    return levels;
  }
  void claimRow(int row) {
    game.tap(*game.node("levelGift" + std::to_string(row)).find("bn_fetch"));
    game.advance(0.3);
  }
  // The first gifts claimed in turn, and their gains' toasts gone.
  void claimFirstGifts(int count) {
    for (int gift = 0; gift < count; ++gift) {
      claimRow(1);
      waitForReply();
    }
    if (count > 0) game.advance(3);
  }
};

TEST_F(ActivityHallJourneyLevelGifts, TheFirstRowIsClaimedTheSecondWaitsItsTurnAndTheClaimedGiftGoesLast) {
  loginAs(support::players::fresh().atLevel(12));
  openHall();
  tapTab(ActMenu::LEVELUP_BONUS);
  ASSERT_NE(game.find<ActivityBonusLevelupView>(), nullptr);
  EXPECT_TRUE(strip().getTipState(ActMenu::LEVELUP_BONUS));
  EXPECT_EQ(levels().front(), 5);
  picture("level-gifts");

  claimRow(2);
  EXPECT_TRUE(game.showsText(_tr("fetch fron bonus firstly")));
  EXPECT_EQ(game.server.countRequests<proto::AskForLevelReward>(), 0);

  const int64_t gold = player().getMoney();
  claimRow(1);
  waitForReply();
  picture("level-gift-claimed");
  EXPECT_EQ(game.server.countRequests<proto::AskForLevelReward>(), 1);
  EXPECT_EQ(player().getLevelReward(), 1);
  EXPECT_EQ(player().getMoney(), gold + 50);
  EXPECT_EQ(levels().front(), 10);
  EXPECT_EQ(levels().back(), 5);
  EXPECT_TRUE(tab().gifts().back().hasFetched);
}

TEST_F(ActivityHallJourneyLevelGifts, AGiftWithAGeneralForAFullCardBagOffersToTidyIt) {
  loginAs(support::players::fresh().atLevel(16).with(
      [](standin::Player& player) { player.common().mutable_limit()->set_max_backup_card_bag_size(1); }));
  openHall();
  tapTab(ActMenu::LEVELUP_BONUS);
  // The gifts of levels 5 and 10 hold no general; the next one does.
  claimFirstGifts(2);
  ASSERT_EQ(levels().front(), 15);
  claimRow(1);
  game.waitForText(_tr("card bag is full,clean up?"), 1);
  picture("level-gift-card-bag-full");
  EXPECT_EQ(game.server.countRequests<proto::AskForLevelReward>(), 2);

  game.tap("leftMenuItem");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::CARDBAG_CONTROLLER));

  // Back from the card bag is back on the level gifts, with their tab marked.
  game.tap("btnBack");
  game.advance(0.5);
  ASSERT_NE(hall(), nullptr);
  EXPECT_NE(game.find<ActivityBonusLevelupView>(), nullptr);
  EXPECT_EQ(selectedMenu(), ActMenu::LEVELUP_BONUS);
}

// The recharge rebate of a new player's first month ends while the hall is open, so that a list built now
// lacks a tab that the strip still shows before the level gifts.
TEST_F(ActivityHallJourneyLevelGifts, AnEventThatEndsWhileTheHallIsOpenLeavesTheRedDotsOnTheirOwnTabs) {
  const int64_t created = game.server.now() - 30 * 86400 + 600;
  loginAs(support::players::fresh().atLevel(5).with([created](standin::Player& player) {
    player.common().mutable_statics()->set_character_create_time(created);
  }));
  openHall();
  tapTab(ActMenu::LEVELUP_BONUS);
  ASSERT_TRUE(std::ranges::count(strip().tabs(), ActMenu::CHARGE_REBATE, &HallTab::menu));
  ASSERT_TRUE(strip().getTipState(ActMenu::LEVELUP_BONUS));
  const auto dotOf = [this](ActMenu menu) {
    return game.shows("hallTab" + std::to_string(static_cast<int>(menu))) &&
           game.node("hallTab" + std::to_string(static_cast<int>(menu))).children().back()->isVisible();
  };
  ASSERT_TRUE(dotOf(ActMenu::LEVELUP_BONUS));

  game.server.skip(660);
  game.advance(0.5);
  ASSERT_EQ(std::ranges::count(getMenusArray(), ActMenu::CHARGE_REBATE, &HallTab::menu), 0);
  claimRow(1);
  waitForReply();
  EXPECT_FALSE(strip().getTipState(ActMenu::LEVELUP_BONUS));
  EXPECT_FALSE(dotOf(ActMenu::LEVELUP_BONUS));
  picture("level-gifts-all-claimed");
}

class ActivityHallJourneyLevelGiftsRefused : public ActivityHallJourneyLevelGifts,
                                             public testing::WithParamInterface<int> {};

// What the server refuses though the tab let the claim go: the player's state changed on the server, and
// the news is on its way when the player taps. The toast says why, and the list stays as it was.
TEST_P(ActivityHallJourneyLevelGiftsRefused, AClaimThatTheServerRefusesToastsWhyAndChangesNothing) {
  const struct {
    const char* name;
    int level;
    int claimed;  // By taps, before the change.
    support::players::Edit elsewhere;
    const char* toast;
  } cases[] = {
      // Gifts 5 and 10 claimed on another device: the next is for level 15.
      {"poor-level", 12, 0, [](standin::Player& player) { player.common().set_level_reward(2); },
       "poor level"},
      // A general won elsewhere took the last free place that the level 15 gift's general needed.
      {"bag-full", 16, 2,
       [](standin::Player& player) {
         player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size());
       },
       "bag is full"},
  };
  const auto& each = cases[GetParam()];
  SCOPED_TRACE(each.name);
  loginAs(support::players::fresh().atLevel(each.level).with([&](standin::Player& player) {
    player.common().mutable_limit()->set_max_backup_card_bag_size(player.state().card().card_size() + 5);
  }));
  openHall();
  tapTab(ActMenu::LEVELUP_BONUS);
  claimFirstGifts(each.claimed);
  const std::vector<int> before = levels();
  // The news of the change is still on its way when the player taps.
  game.server.holdReplies();
  game.editPlayer(each.elsewhere);
  const int claimed = game.serverPlayer().common().level_reward();
  claimRow(1);
  game.server.releaseReplies();
  waitForReply();
  EXPECT_TRUE(game.showsText(_tr(each.toast)));
  EXPECT_FALSE(game.showsText(_tr("card bag is full,clean up?"))) << "the tab's own check let it go";
  picture(std::string("level-gift-refused-") + each.name);
  EXPECT_EQ(game.server.countRequests<proto::AskForLevelReward>(), each.claimed + 1);
  EXPECT_EQ(player().getLevelReward(), claimed);
  EXPECT_EQ(levels(), before) << "the list is built again only after a claim";
}
INSTANTIATE_TEST_SUITE_P(Refusals, ActivityHallJourneyLevelGiftsRefused, testing::Values(0, 1));

}  // namespace
}  // namespace client
