#include <algorithm>

#include "HomeJourney.h"
#include "client/common/Clock.h"
#include "client/common/EventType.h"
#include "client/framework/Localization.h"
#include "client/model/activity/Activity.h"
#include "client/model/activity/FreeMeal.h"
#include "client/model/boss/Boss.h"
#include "client/model/player/Player.h"
#include "client/view/home/ActivityEntries.h"
#include "engine/core/NotificationCenter.h"

namespace client {
namespace {

using namespace engine;
using base::kHour;

TEST_F(HomeJourney, TheActivityListFoldsAndStaysAsItWasLeft) {
  start();
  const auto height = [this] { return part("sprite9_btnListBg").size().height; };
  // The list grows by 95 for an entry up to five entries, on top of a fixed 80: two entries give
  // 270, five or more give 555.
  const float full = std::min<int>(5, std::ssize(getValidActItems())) * 95 + 80;
  EXPECT_EQ(height(), full);
  const float city = cityX();
  // A sideways drag that starts on the list must not move the city beneath it.
  game.drag(game.node("VipInfo"), {-60, 0});
  EXPECT_EQ(cityX(), city);
  game.scrollUntil(game.node("node_tbview"), [this] { return game.shows("BonusLevelUp"); });
  game.picture("home/activity-list-end");

  game.tap("bn_actlist");
  EXPECT_TRUE(game.log().contains("The event list folds"));
  // Stops in the middle of the folding, when the frame is already shorter but the entries still
  // show. They are hidden once the movement has ended.
  game.advance(0.2);
  EXPECT_LT(height(), full);
  EXPECT_TRUE(game.shows("node_tbview"));
  game.advance(1);
  EXPECT_FALSE(game.shows("node_tbview"));
  game.picture("home/activity-list-folded");
  game.tap("bn_actlist");
  game.advance(1);
  EXPECT_EQ(height(), full);

  // Folds the list and leaves the city for another screen, so that the check after goHome() proves
  // the fold outlives the view.
  game.tap("bn_actlist");
  tapBuilding("sprite_xingnang0");
  goHome();
  EXPECT_FALSE(game.shows("node_tbview"));
  game.tap("bn_actlist");
  game.advance(1);
  // The VIP icon opens the activity hall on the VIP pages.
  game.tap("VipInfo");
  game.advance(0.5);
  EXPECT_TRUE(navigator().isOn(ControllerType::ACTIVITY_CONTROLLER));
  EXPECT_TRUE(game.shows("ActivityVipInfoView"));
}

TEST_F(HomeJourney, TalentPointsAreCollectedOnceHoweverOftenHomeWasVisited) {
  start();
  EXPECT_FALSE(part("sprite_talent_award").isVisible());
  // Starts from an empty bank, so that what the server holds after the collection is exactly what
  // was collected.
  game.editPlayer([](standin::Player& player) { player.state().mutable_talent()->set_talent_point(0); });
  game.server.skip(kHour);
  // Coming home twice enters the city anew both times. An award taken once for a visit would show
  // up below as more than one floating text.
  for (int visit = 0; visit < 2; ++visit) {
    tapBuilding("sprite_xingnang0");
    goHome();
  }
  game.drag({500, 700}, {200, 700}, 10);
  game.picture("home/talent-award");

  game.tap("sprite_talent_award");
  game.advance(0.4);
  // An hour may yield 6 or 12 points, so both are accepted, and the later checks use the amount
  // that the server reports.
  const int64_t points = game.serverPlayer().state().talent().talent_point();
  EXPECT_TRUE(points == 6 || points == 12) << points;
  EXPECT_EQ(std::ranges::count(game.texts(), "+" + std::to_string(points)), 1);
  game.picture("home/talent-collected");
  game.advance(2);
  EXPECT_EQ(game.textOf("telentPointLable"), std::to_string(points));
  EXPECT_FALSE(game.shows("sprite_talent_award"));
}

TEST_F(HomeJourney, AFullBankRefusesThePoints) {
  start();
  const int64_t cap = player().getTalentBankMaxPoint();
  game.editPlayer([cap](standin::Player& player) {
    // Room for 2 points is left while 10 wait. The first tap fills the bank and leaves 8 waiting,
    // and the second must change nothing.
    player.state().mutable_talent()->set_talent_point(cap - 2);
    player.state().mutable_talent()->set_talent_product(10);
  });
  game.drag({500, 700}, {200, 700}, 10);
  for (int tap = 0; tap < 2; ++tap) game.tap("sprite_talent_award");
  EXPECT_EQ(player().getTalentBankPoints(), cap);
  EXPECT_EQ(game.serverPlayer().state().talent().talent_product(), 8);
}

TEST_F(HomeJourney, TheIconRowChangesOnlyOnEntryAndWithTheDailyRefresh) {
  // The clock moves 2 hours and 10 minutes before the login, so the city is entered when the boss,
  // the arena and the meal are on.
  game.server.skip(2 * kHour + 600);
  start();
  // Measures from the mail icon, so the result does not depend on where the row starts. Neighbours
  // are 83 apart: sign is the third after mail (249), boss the fourth (332) and arena the fifth
  // (415).
  const auto stepsFromMail = [this](const char* icon) {
    return part(icon).position().x - part("node_mail").position().x;
  };
  EXPECT_EQ(stepsFromMail("node_sign"), 249);
  EXPECT_EQ(stepsFromMail("node_boss"), 332);
  EXPECT_EQ(stepsFromMail("node_arena"), 415);
  EXPECT_TRUE(Activity::Instance().meal().getIsCanEatPatty());
  // The city names what it shows, the row from the left, so that a tour in a real window taps only that.
  EXPECT_TRUE(game.log().contains(
      "The city shows the icons mail task liveness sign boss arena events seven_days line_up chat"));
  game.picture("home/noon");

  // Eleven hours on, the row is still as it was on entry. The further hour below brings the daily
  // refresh, which rebuilds it without the boss and the arena.
  game.server.skip(11 * kHour);
  game.advance(2);
  EXPECT_TRUE(game.shows("node_boss"));
  game.server.skip(kHour);
  game.advance(2);
  EXPECT_FALSE(game.shows("node_boss"));
  EXPECT_FALSE(game.shows("node_arena"));
  EXPECT_TRUE(game.shows("VipInfo"));
  EXPECT_TRUE(
      game.log().contains("The city shows the icons mail task liveness sign events seven_days line_up chat"));
}

TEST_F(HomeJourney, TheBossGetsItsDotWhenTheCoolDownEnds) {
  game.server.skip(2 * kHour + 600);
  start();
  const auto boss = Activity::Instance().bosses().getCurActiveBoss();
  ASSERT_TRUE(boss);
  boss->setFrozenTime(Clock::Instance().getCurServerUtcTime() + 90);
  notifications().post(EventType::UPDATE_TIP);
  // The cool-down ends 90 seconds from now, so 88 seconds are just short of it and 4 more pass it.
  // The test posts no second event: the dot has to come by itself.
  game.advance(88);
  EXPECT_FALSE(hasDot("node_boss"));
  game.advance(4);
  EXPECT_TRUE(hasDot("node_boss"));
}

TEST_F(HomeJourney, FullBagsWearABadgeUntilThereIsRoomAgain) {
  start();
  // Gives both bags the same limit on the server and then asks for the tips to be worked out
  // again. A limit of 1 is less than the veteran holds, and 500 leaves room.
  const auto setBagSizes = [this](int size) {
    game.editPlayer([size](standin::Player& player) {
      player.common().mutable_limit()->set_max_equipment_bag_size(size);
      player.common().mutable_limit()->set_max_item_bag_size(size);
    });
    notifications().post(EventType::UPDATE_TIP);
  };
  setBagSizes(1);
  EXPECT_TRUE(hasDot("name_kapai"));
  EXPECT_TRUE(hasDot("name_cangku"));
  game.picture("home/full-bags");
  setBagSizes(500);
  EXPECT_FALSE(hasDot("name_kapai"));
}

TEST_F(HomeJourney, TheTalentBuildingShowsALevelUpRunningAndThenDone) {
  start();
  // Counts the children beforehand, so that the checks see just the one node added while the
  // level-up runs and its removal afterwards.
  const size_t idle = part("node_talent_icon").children().size();
  game.editPlayer([this](standin::Player& player) {
    player.state().mutable_talent()->set_bank_level_up_time(game.server.now() + 30);
  });
  game.drag({500, 700}, {200, 700}, 10);
  EXPECT_EQ(part("node_talent_icon").children().size(), idle + 1);
  EXPECT_FALSE(game.shows("anim_talent"));
  game.picture("home/talent-rising");

  game.editPlayer([](standin::Player& player) {
    auto& talent = *player.state().mutable_talent();
    // The higher bank level and the cleared time go into one edit, so the client sees the level-up
    // as finished.
    talent.set_talent_bank(talent.talent_bank() + 1);
    talent.set_bank_level_up_time(0);
  });
  game.advance(1);
  EXPECT_EQ(part("node_talent_icon").children().size(), idle);
  EXPECT_TRUE(game.shows("anim_talent"));
  game.picture("home/talent-risen");
}

}  // namespace
}  // namespace client
