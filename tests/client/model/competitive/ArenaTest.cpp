/*
 * The arena is driven through its opening hours, searches, purchases and fight results. The
 * schedule is worked out from config rows and a given moment, while the Arena singleton reacts to
 * server messages. What a message does depends on who is there to take it: an attached screen, a
 * running battle of the right type, or nobody, in which case the model navigates or pays out by
 * itself.
 */
#include "client/model/arena/Arena.h"

#include <fmt/format.h>

#include "client/model/Routes.h"
#include "client/model/package/Package.h"
#include "config/activity.pb.h"
#include "config/player.pb.h"
#include "protocol/arena.pb.h"
#include "support/model/ModelTest.h"
#include "support/model/RecordingBattle.h"

namespace client {
namespace {

using base::kHour;
using testing::IsEmpty;
using enum ArenaPhase;

// Stands in for the screen in both of its roles, listener and delegate, and counts how searches
// end.
struct ArenaScreen : base::Owner, ArenaListener, ArenaDelegate {
  int cancels = 0;
  int matches = 0;
  void updateView() override {}
  void cancleSearch() override { ++cancels; }
  void enterArenaBattle(const fight::ArenaMatch&) override { ++matches; }
};

class ArenaModel : public support::ModelTest {
protected:
  ArenaModel() { logIn(); }

  static Arena& arena() { return Arena::Instance(); }
  static int gained() { return package().getPropsNumByConfigId(21701001); }

  // Leaves a single event, from 20:00 to 21:00, in both tables. A further call replaces the rows,
  // so a schedule is best questioned before the next one is made.
  ArenaSchedule eveningsOf(const std::string& activity) {
    clearTable<cfg::ActivityConfig>();
    clearTable<cfg::DailyEventConfig>();
    putRow<cfg::ActivityConfig>("id: 1 activity_id: 1009 " + activity);
    putRow<cfg::DailyEventConfig>("id: 1 activity_id: 1009 open_time: 1200 close_time: 1260");
    return {};
  }
  // The day is added to 20260600 to form the date number, so 10 gives 20260610; days 1 to 30 are
  // valid.
  static base::Date june(int day, int hour, int minute = 0) {
    return base::Date::fromSeconds(Clock::getTimeByDate(20260600 + day) + hour * kHour +
                                   minute * base::kMinute);
  }

  // The sync always adds three of the item that gained() counts, whatever the outcome, so a test
  // can tell whether it was applied.
  void result(const char* type, const char* level) {
    receive<proto::PVPArenaFightResultS2C>(
        fmt::format("type: {} result {{ result_lv: {} client_sync {{ {} }} }}", type, level,
                    "item { action: Add object { id: 1 type_id: 21701001 count: 3 } }"));
  }
};

TEST_F(ArenaModel, TheWindowOpensOnItsWeekdays) {
  const auto schedule = eveningsOf("open_date: 20260608 close_date: -1 week_date: [5, 1, 3]");
  // The 10th is a Wednesday.
  const std::pair<base::Date, ArenaTime> moments[] = {
      {june(10, 19), {kHour, Waiting}},      {june(10, 20, 30), {kHour / 2, Open}},
      {june(10, 21), {47 * kHour, Over}},    {june(9, 20, 30), {47 * kHour / 2, Waiting}},
      {june(13, 10), {58 * kHour, Waiting}}, {june(3, 20, 30), {0, Waiting}},
  };
  // After Wednesday's close at 21:00 sharp, the next opening is Friday 20:00, 47 hours on. From
  // Saturday 10:00 it is Monday 20:00, 58 hours on. The rest of an event day after the close is
  // Over, other days are Waiting, and before the open date no time is given.
  for (const auto& [now, expected] : moments) EXPECT_EQ(schedule.leftTime(now), expected) << now.toString();

  // A weekday of -1 means each day. The close date itself still counts, from 20:00 sharp; the day
  // after yields the default value.
  const auto daily = eveningsOf("close_date: 20260609 week_date: -1");
  EXPECT_EQ(daily.leftTime(june(9, 20)), (ArenaTime{kHour, Open}));
  EXPECT_EQ(daily.leftTime(june(10, 20)), ArenaTime());
}

TEST_F(ArenaModel, ASearchEndsInAMatchOrBackOnTheScreen) {
  const int& updates = countPosts(ArenaConfig::UPDATE_EVENT);
  arena().reqPVPArenaSearchC2S();
  EXPECT_TRUE(arena().getIsSearching());
  receive<proto::PVPArenaSearchResultS2C>("error: NO_ERROR_CODE self { base { score: 12 } rankNo: 4 }");
  EXPECT_FALSE(arena().getIsSearching());
  EXPECT_EQ(arena().getSelfPlayer()->getScore(), 12);
  EXPECT_EQ(updates, 1);
  receive<proto::PVPArenaSearchResultS2C>("error: NO_ERROR_CODE cancel: true");  // Nobody is listening.

  ArenaScreen screen;
  arena().setArenaView(&screen);
  arena().setDelegate(&screen);
  // The cancelled search and the WAIT_RESULT both lead back to the screen, which makes two
  // cancels; only the plain acceptance is a match.
  for (const char* reply :
       {"error: NO_ERROR_CODE cancel: true", "error: WAIT_RESULT", "error: NO_ERROR_CODE"}) {
    receive<proto::PVPArenaSearchResultS2C>(reply);
  }
  EXPECT_EQ(std::pair(screen.cancels, screen.matches), std::pair(2, 1));

  // The refused purchase carries a score of 99, which must not overwrite the 12.
  receive<proto::PVPArenaBuyChanceResultS2C>("error: NEED_MORE_MONEY base { score: 99 }");
  EXPECT_EQ(prompts.takeToasts().at(0), _tr("NEED_MORE_MONEY"));
  EXPECT_EQ(arena().getSelfPlayer()->getScore(), 12);
  // Another player's login must drop the record of the one before.
  logIn("id: 2002");
  EXPECT_FALSE(arena().getSelfPlayer());
}

TEST_F(ArenaModel, PushesConcernOnlyAnArenaBattle) {
  const auto pushAll = [&] {
    receive<proto::PVPArenaTargetChangeCardS2C>();
    receive<proto::PVPArenaFightResultS2C>("type: FIGHT_NORMAL");
    receive<proto::PVPArenaStateS2C>("state: ARENA_CLOSE");
  };
  navigator.routes.clear();
  // A tower battle is running, so none of the three arena pushes may touch it.
  support::RecordingBattle battle(proto::PVE_BABLE);
  pushAll();
  EXPECT_EQ(battle.opponentUpdates + battle.replays, 0);

  battle.type = proto::PVP_REAL_TIME;
  // In a begun arena battle the card change and the result reach the battle, and the closing of
  // the arena does not pull the player out of it.
  battle.hasBegun = true;
  pushAll();
  EXPECT_EQ(std::pair(battle.opponentUpdates, battle.replays), std::pair(1, 1));
  EXPECT_THAT(navigator.routes, IsEmpty());

  // Before the battle has begun, the closing sends the player home.
  battle.hasBegun = false;
  pushAll();
  EXPECT_TRUE(navigator.take<route::Home>());
}

TEST_F(ArenaModel, AWinOffTheBattleScreenIsStillPaid) {
  navigator.routes.clear();
  result("FIGHT_NORMAL", "WIN_LEVEL_2");
  EXPECT_EQ(gained(), 3);
  EXPECT_THAT(navigator.routes, IsEmpty());
}

// Short of gold for one more search, the player is asked to recharge, also before the recharge tab has opened
// for him; with the gold, the search is bought at the price he agreed to.
TEST_F(ArenaModel, ABoughtSearchWithTooLittleGoldAsksToRecharge) {
  // The player is level 30, so the two levels put the recharge tab on either side: open at 1, not
  // yet at 99. Both must end in the same question and the same shop page.
  for (const int rechargeLevel : {1, 99}) {
    putRow<cfg::SystemOpenConfig>(fmt::format("id: 16 type: 0 type_value: {}", rechargeLevel));
    logIn("common { level: 30 money: 19 }");
    prompts.questions.clear();
    arena().buySearch(20);
    EXPECT_THAT(takeSent<proto::PVPArenaBuyChanceC2S>(), IsEmpty());
    EXPECT_THAT(prompts.takeToasts(), IsEmpty()) << rechargeLevel;
    ASSERT_EQ(prompts.questions.size(), 1u) << rechargeLevel;
    EXPECT_EQ(prompts.questions[0].text, _tr("money_limit_ask"));
    prompts.questions[0].onConfirm();
    const auto shop = navigator.take<route::Shop>();
    ASSERT_TRUE(shop) << rechargeLevel;
    EXPECT_EQ(shop->store, ShopCurViewType::PAY);
  }
  // Exactly enough gold is enough: 19 for a price of 19.
  arena().buySearch(19);
  EXPECT_EQ(takeSent<proto::PVPArenaBuyChanceC2S>().at(0).cost(), 19);
}

TEST_F(ArenaModel, AForfeitLeavesItsRewardToTheResultScreen) {
  result("FIGHT_DISCONNECT", "WIN_LEVEL_1");
  const auto forfeit = std::get<fight::ArenaForfeit>(navigator.take<route::Battle>().value().start);
  // Time passing must not pay the reward; it waits in the forfeit until the result screen applies
  // it.
  advance(1);
  EXPECT_EQ(gained(), 0);
  forfeit.sync.apply();
  EXPECT_EQ(gained(), 3);

  // With an arena battle on screen the forfeit is handed to it instead of opening a route. A loss
  // has no sync to apply, although the message carries one.
  support::RecordingBattle battle(proto::PVP_REAL_TIME);
  result("FIGHT_DISCONNECT", "LOSE_LEVEL_1");
  EXPECT_FALSE(std::get<fight::ArenaForfeit>(battle.starts.at(0)).sync);

  // A battle of another type does not take the forfeit: its starts stay at one and a new battle
  // route is opened.
  battle.type = proto::PVE_BABLE;
  result("FIGHT_DISCONNECT", "WIN_LEVEL_1");
  EXPECT_EQ(battle.starts.size(), 1);
  EXPECT_TRUE(navigator.take<route::Battle>());
}

}  // namespace
}  // namespace client
