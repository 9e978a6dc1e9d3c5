/*
 * Covers the wheel of activity stages: first its angle arithmetic as plain functions, then whole
 * visits with fights, cooldown, bought tries and refusals. The visits enter through the city's
 * building or by a direct jump, turn the wheel by a drag or a tap on a slot, and read the check
 * point from the view. After a battle the view is built anew, so helpers look it up at each call
 * rather than keep it.
 */
#include "StagesJourney.h"
#include "client/config/AllConfig.h"
#include "client/view/activity_stage/ActivityStagesView.h"
#include "client/view/activity_stage/StageWheel.h"
#include "client/view/activity_stage/WheelAngle.h"
#include "client/view/home/HomeView.h"
#include "protocol/campaign.pb.h"

namespace {

using namespace client;

// The stand-in's clock starts on a Monday, when check point 1 is open and 2 and 3 are closed.
constexpr int kWeeklySlot = 3;
constexpr int kBuildingGuideId = 102010;

class CampaignJourneyWheel : public CampaignJourneyStages {
protected:
  void enter(const players::Preset& preset) {
    loginAs(preset);
    // The activity hall, which leads to the activity stages, is not built yet.
    navigator().go(route::ActivityStage{});
    game.advance(1.2);
  }

  // The building may lie outside the visible part of the city, so the city is scrolled to it
  // before its position is read for the tap.
  void tapBuilding() {
    game.find<HomeView>()->scrollToMenu(kBuildingGuideId);
    game.advance(1);
    game.tapAt(game.node("sprite_huodongfuben0").worldBounds().center());
    game.advance(1.5);
  }

  // Follows the result of find at once, so it may only be called while the wheel's view is open;
  // the same holds for angle().
  const ActivityCheckPointPtr& shown() { return game.find<ActivityStagesView>()->getCurrentCheckPoint(); }
  double angle() { return game.find<StageWheel>()->getAngle(); }

  // A drag sideways, then time for the wheel to come to rest. Minus 100 points carries it from
  // slot 1 to slot 3.
  void turn(float points) {
    game.drag({400, 260}, {400 + points, 260});
    game.advance(1.2);
  }

  void fightAndComeBack() {
    game.fightToTheEnd();
    game.leaveResult();
    game.waitFor("ActivityStagesView");
    game.advance(1.2);
  }
};

// The wheel rests at multiples of 30 degrees. Released at -65 it goes on to -90, and at -340 to
// -360, which is 0 again. The angle at touch matters too: -25 ends at -30 when touched at 0, but
// at 0 when touched at -30.
TEST(CampaignJourneyWheelAngle, AReleasedWheelGoesOnAwayFromZero) {
  struct Case {
    double atTouch, released, rests;
    int top;
  };
  for (const Case& each :
       {Case{0, -340, 0, 0}, Case{-60, -55, -60, 2}, Case{-60, -65, -90, 3}, Case{-30, -25, 0, 0},
        Case{0, -25, -30, 1}, Case{0, 50, 60, 10}, Case{0, 0, 0, 0}}) {
    // snapped takes the released angle first, the reverse of the order in Case. A turn of 60 is
    // the same as -300, ten steps of -30, so slot 10 is at the top.
    EXPECT_EQ(wheel::snapped(each.released, each.atTouch), each.rests) << each.released;
    EXPECT_EQ(wheel::slotAtTop(each.rests), each.top) << each.released;
  }
  EXPECT_EQ(wheel::folded(-370), 350);
}

// The angle -120 is four steps of -30 and agrees with the 4, so it is kept. -90 is slot 3 and -125
// no slot at all, so both give way to 0. With 2 as the first argument even the agreeing angle
// yields to slot 2, at -60.
TEST(CampaignJourneyWheelAngle, ASavedAngleIsKeptOnlyWhenItAgreesWithTheDetails) {
  EXPECT_EQ(wheel::startingAngle(0, 4, -120), -120);
  EXPECT_EQ(wheel::startingAngle(0, 4, -90), 0);
  EXPECT_EQ(wheel::startingAngle(0, 4, -125), 0);
  EXPECT_EQ(wheel::startingAngle(2, 4, -120), -60);
}

TEST_F(CampaignJourneyWheel, TurnFightWaitBuyAndFightAgain) {
  loginAs(players::veteran());
  tapBuilding();
  game.picture("campaign/wheel");
  EXPECT_TRUE(button("btnNormal").isSelected());
  EXPECT_FALSE(button("btnHard").isEnabled());

  game.tap("slot_1");
  game.advance(1.2);
  game.picture("campaign/wheel-closed");
  EXPECT_EQ(shown()->getIndex(), 2);
  EXPECT_EQ(game.textOf("labelLastTimes"), _tr("today_left_times") + "--/--");
  // Only hours and minutes are compared, because the seconds of the countdown run on while the
  // test looks.
  EXPECT_TRUE(game.showsText("13:59:"));
  EXPECT_FALSE(button("btnStartBattle").isEnabled());

  turn(-100);
  EXPECT_EQ(angle(), wheel::angleOfSlot(kWeeklySlot));
  // Remembered before the fight: on the way back the wheel must show the same check point, angle
  // and difficulty again.
  const int weekly = shown()->getIndex();
  game.tap("btnEasy");
  game.tap("btnStartBattle");
  game.waitUntil([&] { return !game.find<ActivityStagesView>(); });
  fightAndComeBack();
  EXPECT_EQ(shown()->getIndex(), weekly);
  EXPECT_EQ(angle(), wheel::angleOfSlot(kWeeklySlot));
  EXPECT_TRUE(button("btnEasy").isSelected());
  // The fight has started a cooldown, which locks the button although the stage is open.
  EXPECT_FALSE(button("btnStartBattle").isEnabled());

  game.tap("btnEasy");
  game.picture("campaign/wheel-cooldown");
  const int64_t gold = player().getMoney();
  tapAndWait("btnBuyCount");
  game.picture("campaign/wheel-buy");
  confirm();
  // A bought try costs 50 gold and also ends the cooldown, as the next tap on btnStartBattle leads
  // to a battle.
  EXPECT_EQ(player().getMoney(), gold - 50);
  EXPECT_EQ(game.textOf("labelLastTimes"), _tr("today_left_times") + "2/2");
  game.tap("btnStartBattle");
  game.waitUntil([&] { return !game.find<ActivityStagesView>(); });
  fightAndComeBack();
  // This time nothing is bought: the cooldown has to run out by itself within 300 seconds and free
  // the button.
  game.waitUntil([&] { return button("btnStartBattle").isEnabled(); }, 300, "the end of the cooldown");
}

TEST_F(CampaignJourneyWheel, FightingAgainWithoutTriesOffersOneAndGoesOnToTheBattle) {
  game.window = {640, 1136};
  enter(players::veteran());
  game.picture("campaign/wheel-tall");
  // Normal is the difficulty the veteran's wheel selects by itself, so its tries are the ones to
  // use up.
  useUpTries(shown()->getStageByDiffculty(StageConfig::DifficultyTypeNormal)->getStageId());
  // The way back from a battle, which starts the last stage again.
  navigator().go(route::ActivityStage{.startLastStage = true});
  game.advance(kPopIn);
  // The confirmation alone has to lead into the battle, without another tap on the start button.
  confirm();
  game.waitUntil([&] { return navigator().isOn(ControllerType::BATTLE_CONTROLLER); });
}

TEST_F(CampaignJourneyWheel, TheResultsRetryButtonLeavesTheCooldownToTheServer) {
  enter(players::veteran());
  game.tap("btnEasy");
  game.tap("btnStartBattle");
  game.waitUntil([&] { return !game.find<ActivityStagesView>(); });
  game.fightToTheEnd();
  game.readResult();
  // Read after the first fight has taken its cost, so that only the retry could change it.
  const auto stamina = player().getSpirit();
  game.tap("btnRetry");
  game.advance(2);
  // One request for the fight and one for the retry: the client does ask, and the server's refusal
  // brings the player back to the wheel with stamina untouched.
  EXPECT_EQ(game.server.countRequests<proto::ActivityFightReqCheckCS2BS>(), 2);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_STAGE_CONTROLLER));
  EXPECT_EQ(player().getSpirit(), stamina);
}

TEST_F(CampaignJourneyWheel, AFullBagAndTooLittleStaminaAskForNoFight) {
  enter(players::veteran());
  game.editPlayer([](standin::Player& player) { player.common().mutable_limit()->set_max_item_bag_size(1); });
  tapAndWait("btnStartBattle");
  game.picture("campaign/wheel-bag-full");
  EXPECT_TRUE(game.showsText(_tr("bag is full")));
  // Dismisses the question about the full bag, which would otherwise lie over the start button.
  tapAndWait("rightMenuItem");

  // With the amount 0, setBalance spends everything and grants nothing back.
  setBalance(Kind::Stamina, 0);
  tapAndWait("btnStartBattle");
  EXPECT_TRUE(game.shows("btn_buy"));
  EXPECT_EQ(game.server.countRequests<proto::ActivityFightReqCheckCS2BS>(), 0);
}

TEST_F(CampaignJourneyWheel, ALowLevelAndAnEmptyWeekLeaveNothingToStart) {
  game.window = {720, 960};
  enter(players::fresh());
  game.picture("campaign/wheel-locked");
  EXPECT_EQ(game.textOf("labelLevelEasy"), "13");
  EXPECT_FALSE(button("btnStartBattle").isEnabled() || game.shows("btnBuyCount"));

  // Changes the loaded configuration so that the week has no check points; the jump that follows
  // makes the wheel read it again.
  for (const auto& row : AllConfig::activity_stage())
    const_cast<cfg::Activity_stageConfig&>(row).set_close_date(0);
  // The way back from a battle, which starts the last stage again.
  navigator().go(route::ActivityStage{.startLastStage = true});
  // The wheel must still bear being turned when there is no check point to bring to the top.
  turn(-100);
  game.picture("campaign/wheel-empty");
  for (const char* name : {"btnEasy", "btnLegend", "btnStartBattle"})
    EXPECT_FALSE(button(name).isEnabled()) << name;
  EXPECT_FALSE(game.shows("btnBuyCount")) << "a week without check points has no try to buy";
}

}  // namespace
