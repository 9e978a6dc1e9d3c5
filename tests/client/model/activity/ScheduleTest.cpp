/*
 * Checks when activity runs are open and what hangs on that: progress, milestones, the login list,
 * the festival, the seven-day event and the missions. Several runs may share an activity id and
 * differ in their index, so tests write them with putRun() and close single ones with switchOff(),
 * the way a push would. Pushed state lives in the Activity singleton until cleanup(), which also
 * has the missions read their rows again.
 */
#include <fmt/format.h>

#include "client/model/activity/Activity.h"
#include "client/model/activity/ActivityMissions.h"
#include "client/model/activity/EventGifts.h"
#include "config/activity.pb.h"
#include "config/item.pb.h"
#include "protocol/activity.pb.h"
#include "protocol/player.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using base::kDay;
using base::kHour;
using testing::ElementsAre;
using testing::IsEmpty;

class ActivityModel : public support::ModelTest {
protected:
  // The table is emptied before the login, so a test sees no runs but its own.
  ActivityModel() {
    clearTable<cfg::ActivityConfig>();
    logIn();
  }

  // The rest is appended as further fields in protobuf text format, such as the dates.
  void putRun(int rowId, int activityId, int index, const std::string& rest = {}) {
    putRow<cfg::ActivityConfig>(
        fmt::format("id: {} activity_id: {} act_same_index: {} {}", rowId, activityId, index, rest));
  }
  void switchOff(int activityId, int index) {
    receive<proto::ActivityStateS2C>(
        fmt::format("activity {{ type: {} index: {} state: 0 }}", activityId, index));
  }
  ActivitySchedule& schedule() { return activity.schedule(); }

  Activity& activity = Activity::Instance();
};

TEST_F(ActivityModel, ARunsTimeLeftFollowsItsKindOfDates) {
  Clock::Instance().setServerOpenTime(kStartTime - 2 * kDay, "MST+8");
  const std::pair<const char*, int64_t> cases[] = {
      {"date_type: 1 open_date: 20260610 close_date: 20260611", 12 * kHour},
      {"date_type: 1 open_date: 20260601 close_date: 20260610", -12 * kHour},
      {"date_type: 1 open_date: 20260611 close_date: 20260620", -1},
      {"date_type: 1 open_date: 20260611 close_date: 0", kDay},
      {"date_type: 2 open_date: 0 close_date: 7", 5 * kDay},
      {"date_type: 3 open_date: 30 close_date: 33", 3 * kDay},
      {"date_type: 9", kDay},
  };
  for (const auto& [dates, left] : cases) {
    EXPECT_EQ(schedule().getActItemLeftTime(support::parse<cfg::ActivityConfig>(dates)), left) << dates;
  }
}

TEST_F(ActivityModel, TheFirstOpenRunWinsAndBringsItsProgressAndMilestones) {
  putRun(1, ACI_ID_CHARGE_BONUS, 1);
  putRun(2, ACI_ID_CHARGE_BONUS, 2);
  clearTable<cfg::activity_commodityConfig>();
  putRow<cfg::DropConfig>("id: 1 min_level: 1 max_level: 50 drop_data { array: [6, 21101001, 2] }");
  putRow<cfg::DropConfig>("id: 2 min_level: 51 max_level: 99 drop_data { array: [6, 21101001, 9] }");
  putRow<cfg::activity_commodityConfig>(
      "id: 1 activity_id: 5006 act_same_index: 1 drop_condition: 60 drop_id: 1");
  putRow<cfg::activity_commodityConfig>(
      "id: 2 activity_id: 5006 act_same_index: 2 drop_condition: 90 drop_id: 2");
  receive<proto::ActivityProgressS2C>(
      "activity { id: 5006 index: 1 progress: 11 } activity { id: 5006 index: 2 progress: 22 }");

  // Both runs are open and both have progress; run 1 comes first and supplies the 11 and its
  // milestone at 60.
  EXPECT_EQ(schedule().getActProgress(ACI_ID_CHARGE_BONUS), 11);
  EXPECT_THAT(activity.eventGifts().getChargeBonus(),
              ElementsAre(testing::FieldsAre(60, ElementsAre(Reward{kRewardItem, 21101001, 2}))));

  switchOff(ACI_ID_CHARGE_BONUS, 1);
  EXPECT_EQ(schedule().getActProgress(ACI_ID_CHARGE_BONUS), 22);
  // Run 2 brings its milestone at 90, but its drop starts at level 51, above the player's level,
  // so the reward list is empty.
  EXPECT_THAT(activity.eventGifts().getChargeBonus(), ElementsAre(testing::FieldsAre(90, IsEmpty())));

  switchOff(ACI_ID_CHARGE_BONUS, 2);
  EXPECT_FALSE(activity.getActivityLeftTime(ACI_ID_CHARGE_BONUS));
  // With no run open the progress falls back to that of the first run, while the milestones
  // disappear.
  EXPECT_EQ(schedule().getActProgress(ACI_ID_CHARGE_BONUS), 11);
  EXPECT_THAT(activity.eventGifts().getChargeBonus(), IsEmpty());

  activity.cleanup();
  // The switch-offs were forgotten along with the progress, so the run is open again.
  EXPECT_TRUE(activity.getActivityLeftTime(ACI_ID_CHARGE_BONUS));
  EXPECT_EQ(schedule().getActProgress(ACI_ID_CHARGE_BONUS), 0);
  receive<proto::ActivityProgressS2C>("activity { id: 5006 index: 1 progress: 5 }");
  EXPECT_EQ(schedule().getActProgress(ACI_ID_CHARGE_BONUS), 5);
}

TEST_F(ActivityModel, TheLoginListAndTheNoticeBoardShowRunningRows) {
  int id = 0;
  for (const char* fields :
       {"activity_show: [3, 9]", "activity_show: [1, 9] showornot: 1", "activity_show: [3, 9]",
        "activity_show: [2, 9]", "activity_show: [0]", "activity_show: [0, 9] showornot: 1"}) {
    ++id;
    putRun(id, 100 + id, 1, fields);
  }
  // Row 6 is marked for the notice board like row 2, and being switched off is what keeps it out.
  switchOff(106, 1);

  const auto row = [](int rowId) { return AllConfig::activity().find(rowId); };
  // The first number of activity_show sorts upwards, and rows 1 and 3, which tie at 3, come with
  // the higher id first. Row 5 has a 0 there and is left out.
  EXPECT_THAT(schedule().getActivityPopList(), ElementsAre(row(2), row(4), row(3), row(1)));
  EXPECT_THAT(schedule().getHomeActData(), ElementsAre(row(2)));
}

TEST_F(ActivityModel, TheFestivalGivesOnceADayAndCountsItsDaysFromTheOpening) {
  putRow<cfg::DropConfig>("id: 1 min_level: 1 max_level: 99 drop_data { array: [6, 21101001, 2] }");
  putRun(7, ACI_ID_FESTIVAL_GIFT, 1,
         "date_type: 1 open_date: 20260609 close_date: 20260612 activity_drop: [1, 1, 1]");
  // One day for each entry of activity_drop, even where the entries repeat the same drop.
  EXPECT_EQ(activity.eventGifts().getFestivalGifBonus().days.size(), 3u);
  EXPECT_EQ(activity.eventGifts().getFestivalGifBonus().rowId, 7);
  EXPECT_TRUE(activity.eventGifts().isFestivalGiftValid());
  receive<proto::PlayerDailyChangedInformation>("refresh { festival: 1 }");
  EXPECT_FALSE(activity.eventGifts().isFestivalGiftValid());

  // The index is the distance from the opening in days, rounded up: 0 at midnight on 9 June, 1 a
  // second later, still 1 after exactly a day, and 2 a second after that. A day before the opening
  // gives 1 too, so the number does not show whether the festival has begun.
  for (const auto& [date, second, day] :
       {std::tuple{20260608, 0, 1}, {20260609, 0, 0}, {20260609, 1, 1}, {20260610, 0, 1}, {20260610, 1, 2}}) {
    setServerTime(date, 0, 0, second);
    EXPECT_EQ(ActivitySchedule::getCurrentActDayIndex(7), day) << date << " " << second;
  }
}

TEST_F(ActivityModel, TheSevenDayEventSkipsEndedRunsUnlessOneIsAskedFor) {
  EXPECT_EQ(schedule().getIsServerOpenActValid(), 0);
  putRun(1, ACI_ID_SERVER_OPEN_BONUS, 1, "date_type: 3 close_date: 7");
  putRun(2, ACI_ID_SERVER_OPEN_BONUS, 2, "date_type: 3 open_date: 25 close_date: 32");
  // Today is day 30 of the type 3 count. Run 1 ended on day 7, which is 23 days ago, and is passed
  // over for run 2, which ends on day 32. Asking for index 1 returns the negative time of the
  // ended run.
  EXPECT_EQ(schedule().getIsServerOpenActValid(), 2 * kDay);
  EXPECT_EQ(schedule().getIsServerOpenActValid(1), -23 * kDay);
}

class MissionModel : public ActivityModel {
protected:
  // Each mission gets the target 10 through var. The cleanup comes last, so that the missions are
  // rebuilt from the new rows and without earlier pushes.
  void putMissions(std::initializer_list<const char*> rows) {
    clearTable<cfg::Mission_InfoConfig>();
    for (const char* row : rows) putRow<cfg::Mission_InfoConfig>(fmt::format("var: 10 {}", row));
    activity.cleanup();
  }
  // Gives the mission ids tab by tab in the order shown, so that a whole day can be compared at
  // once.
  std::vector<std::vector<int>> tabsOf(int day) {
    std::vector<std::vector<int>> tabs;
    for (const auto& group : activity.missions().getActMissionByDay(day)) {
      tabs.emplace_back();
      for (const auto& mission : group) tabs.back().push_back(mission->rawData.id());
    }
    return tabs;
  }
};

TEST_F(MissionModel, ADayIsCutIntoTabsWithDueMissionsFirstAndTakenOnesLast) {
  // The activity_type is the day, so mission 7 belongs to day 2. Mission 8 has the same membership
  // as the first five but comes after 6, and a change of membership between neighbours starts a
  // new tab.
  putMissions({"id: 1 activity_type: 1", "id: 2 activity_type: 1", "id: 3 activity_type: 1",
               "id: 4 activity_type: 1", "id: 5 activity_type: 1", "id: 6 activity_type: 1 membership: 2",
               "id: 7 activity_type: 2", "id: 8 activity_type: 1"});
  receive<proto::ActivityMissionInfos>(
      "active_missions { id: 1 var: 10 award_is_get: 1 } active_missions { id: 4 var: 10 }"
      "active_missions { id: 5 var: 10 award_is_get: 1 } active_missions { id: 99 var: 10 } "
      "odds_award_is_get: 2");

  // Mission 4 has reached its target of 10 and is unclaimed, so it leads; 2 and 3 have no
  // progress; 1 and 5 are already taken. The pushed id 99 has no row and shows up nowhere.
  EXPECT_THAT(tabsOf(1), ElementsAre(ElementsAre(4, 2, 3, 1, 5), ElementsAre(6), ElementsAre(8)));
  EXPECT_TRUE(activity.missions().getActMissDisCountBuyFlag(2));
  EXPECT_FALSE(activity.missions().getActMissDisCountBuyFlag(1));
  EXPECT_THAT(activity.missions().getActMissionTipsState().days,
              ElementsAre(true, false, false, false, false, false, false));
  // Mission 4 was the one reward due, so marking it as taken puts out the last tip.
  activity.missions().setActMissionState(4);
  EXPECT_FALSE(activity.missions().getActMissionTipsState().any);
}

TEST_F(MissionModel, ALadderMissionNeedsAPlaceAtOrAboveItsTarget) {
  putMissions({"id: 1 activity_type: 7 jump_type: 18"});
  // Here a smaller number is better: places 3 and 10 meet the target of 10, and 11 does not. Place
  // 0 means no place at all and must not pass as the best one.
  for (const auto& [place, isDue] : {std::pair{0, false}, {3, true}, {10, true}, {11, false}}) {
    receive<proto::ActivityMissionInfos>(fmt::format("active_missions {{ id: 1 var: {} }}", place));
    EXPECT_EQ(activity.missions().getActMissionTipsState().days[6], isDue) << place;
  }
}

}  // namespace
}  // namespace client
