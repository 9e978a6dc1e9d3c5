/*
 * Drives the hall's milestone tab through the two events that share its view, gold spent and gold
 * recharged. The spending journey changes the player on the server, leaves the hall and opens it
 * again to see the new total and rows. The recharge journeys set the player's creation time so
 * that the event ends seconds after the tab opens: one stays on the tab and is sent home, the
 * other changes tab first and must stay in the hall.
 */
#include "client/model/Navigator.h"
#include "client/view/activity/ActivityChargeBonusView.h"
#include "client/view/activity/ActivityChargeListItem.h"
#include "journeys/activity/ActivityHallJourney.h"
#include "standin/player/Player.h"
#include "standin/player/Treasury.h"

namespace client {
namespace {

constexpr int64_t kDay = 86400;

class ActivityHallJourneyMilestones : public ActivityHallJourney {
protected:
  ActivityChargeBonusView& tab() const { return *game.find<ActivityChargeBonusView>(); }
  // Rows count from 1. Both lookups are dereferenced and the cast is unchecked, so the tab must be
  // open and the row present.
  ActivityChargeListItem& row(int index) const {
    return static_cast<ActivityChargeListItem&>(
        *game.node("milestone" + std::to_string(index)).find("milestoneRow"));
  }
};

TEST_F(ActivityHallJourneyMilestones, GoldSpentDuringTheEventReachesItsFirstMilestoneAtTheNextVisit) {
  loginAs(support::players::fresh().with(
      [](standin::Player& player) { player.treasury().grant(standin::Reward::gold(1000)); }));
  openHall();
  tapTab(ActMenu::MONEY_CONSUME);
  ASSERT_NE(game.find<ActivityChargeBonusView>(), nullptr);
  // The 1000 gold granted before the login is no spending, so the total starts at 0.
  EXPECT_EQ(tab().total(), 0);
  ASSERT_FALSE(tab().milestones().empty());
  EXPECT_FALSE(row(1).isReached());
  EXPECT_EQ(row(1).countText(), "0/200");
  picture("spend-milestones");

  // The gold is spent elsewhere in the game; the server counts it and says so.
  goHome();
  game.editPlayer([](standin::Player& player) {
    if (!player.treasury().spend(standin::Reward::gold(250))) throw std::logic_error("no gold to spend");
  });
  game.advance(0.5);
  openHall();
  tapTab(ActMenu::MONEY_CONSUME);
  EXPECT_EQ(tab().total(), 250);
  // The running total stands centred on its place, whatever its width.
  EXPECT_EQ(game.node("milestoneTotal").anchor(), engine::Vec2(0.5f, 0.5f));
  EXPECT_TRUE(row(1).isReached());
  // The count stops at the milestone: 250 spent against 200 reads 200/200, not 250/200.
  EXPECT_EQ(row(1).countText(), "200/200");
  EXPECT_FALSE(row(2).isReached());
  picture("spend-milestone-reached");
}

TEST_F(ActivityHallJourneyMilestones, TheRechargeEventThatEndsWhileItsTabShowsGoesHome) {
  // The first round of the recharge event ends two weeks after the player's creation.
  const int64_t created = game.server.now() - 14 * kDay + 5;
  loginAs(support::players::fresh().with([created](standin::Player& player) {
    player.common().mutable_statics()->set_character_create_time(created);
  }));
  openHall();
  tapTab(ActMenu::CHARGE_BONUS);
  ASSERT_NE(game.find<ActivityChargeBonusView>(), nullptr);
  picture("recharge-milestones");
  // Five seconds of the event were left before the login and fewer remain now, so six seconds
  // carry the clock past its end.
  game.advance(6);
  EXPECT_TRUE(navigator().isOn(ControllerType::HOME_CONTROLLER));
  EXPECT_EQ(game.find<ActivityChargeBonusView>(), nullptr);
}

TEST_F(ActivityHallJourneyMilestones, TheRechargeCountdownEndsWithItsTab) {
  const int64_t created = game.server.now() - 14 * kDay + 5;
  loginAs(support::players::fresh().with([created](standin::Player& player) {
    player.common().mutable_statics()->set_character_create_time(created);
  }));
  openHall();
  tapTab(ActMenu::CHARGE_BONUS);
  ASSERT_NE(game.find<ActivityChargeBonusView>(), nullptr);
  // Whatever still holds the tab once another is chosen, its countdown has gone with it.
  const engine::NodePtr held = tab().shared_from_this();
  tapTab(ActMenu::MONEY_CONSUME);
  ASSERT_EQ(held->parent(), nullptr);
  // This passes the event's end. A countdown still running on the held node would send the player
  // home, as in the journey above.
  game.advance(6);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_CONTROLLER));
  EXPECT_EQ(selectedMenu(), ActMenu::MONEY_CONSUME);
}

}  // namespace
}  // namespace client
