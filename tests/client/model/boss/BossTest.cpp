/*
 * Boss schedules are checked against a server clock the tests set, and the fight against replies
 * fed in as protobuf text. Bosses built from config rows live in the Activity singleton, where
 * server messages change their state, hit points, ranking and cooldown. BossFight sends requests
 * and matches each reply to the boss it asked for. The tests therefore prepare the rows and log in
 * first, then alternate requests, replies and checks of the boss, the sent messages, the toasts
 * and the routes.
 */
#include "client/model/boss/Boss.h"

#include <fmt/format.h>

#include "client/model/activity/Activity.h"
#include "client/model/boss/BossFight.h"
#include "client/model/player/Player.h"
#include "config/battle.pb.h"
#include "config/boss.pb.h"
#include "protocol/battle.pb.h"
#include "protocol/boss.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using base::kDay;
using base::kHour;
using enum BossState;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// 10 June 2026 is a Wednesday.
class BossModel : public support::ModelTest {
protected:
  // Activity is a singleton that outlives the fixture, so it is emptied between filling the tables
  // and logging in; otherwise bosses from an earlier test could meet the new rows.
  BossModel() {
    clearTable<cfg::BossInitDataConfig>();
    // The hit points do not fit in 32 bits, and the odd 1 at the end exposes rounding: half of
    // them must come out as 2500000000, not 2500000001.
    putRow<cfg::BattleConfig>("id: 1 boss_hp: 5000000001");
    // Times are minutes of the day, so 720 to 750 is 12:00 to 12:30. The weekdays are unsorted on
    // purpose of the cases below, which need the nearer of Wednesday and Friday whatever their
    // order.
    putBoss(1, "week_date: [5, 3] open_time: 720 close_time: 750");
    putBoss(2, "week_date: [1] open_time: 720 close_time: 740");
    putBoss(3, "week_date: [2, -1] open_time: 1200 close_time: 1230");
    putBoss(4, "week_date: [4] open_time: 1320 close_time: 1330");
    Activity::Instance().cleanup();
    logIn();
  }

  // Puts all bosses on the same dates, 1 to 24 June, so only weekdays and hours tell them apart.
  // The text in times is appended to the row as further protobuf fields.
  void putBoss(int id, const std::string& times) {
    putRow<cfg::BossInitDataConfig>(
        fmt::format("id: {} level: 1 open_date: 20260601 close_date: 20260624 {}", id, times));
  }
  static BossList& bosses() { return Activity::Instance().bosses(); }
  static BossFight& fights() { return Activity::Instance().bossFight(); }
  // Dereferences the lookup unchecked, so the id must be one of the four rows above.
  static Boss& boss(int id) { return *bosses().getBossById(id); }
  static std::vector<int> recentIds() {
    std::vector<int> ids;
    for (const auto& listed : bosses().getRecentBoss()) ids.push_back(listed->getId());
    return ids;
  }
};

TEST_F(BossModel, StateAndCountdownFollowTheSchedule) {
  // Inside the window the countdown runs to the close, outside it to the next opening. On
  // Wednesday at 12:30:01 the next is Friday 12:00, two days less 30 minutes and 1 second, hence
  // 1801. On Friday at 13:00 it is Wednesday 12:00, five days less an hour. With no word from the
  // server a boss counts as killed within its window, and as closed from 10 seconds before the
  // end. On the close date no further opening follows, so the time left is kFarAway.
  const struct {
    int date, hour, minute, second;
    BossState state;
    int64_t left;
  } cases[] = {
      {20260531, 12, 10, 0, CLOSE, Boss::kFarAway},  // Before its dates the state stays as it was.
      {20260610, 11, 59, 59, BEFORE_OPEN, 1},
      {20260610, 12, 29, 49, KILLED, 11},
      {20260610, 12, 29, 50, CLOSE, 10},
      {20260610, 12, 30, 1, BEFORE_OPEN, 2 * kDay - 1801},
      {20260611, 12, 10, 0, BEFORE_OPEN, kDay - 600},
      {20260612, 13, 0, 0, BEFORE_OPEN, 5 * kDay - kHour},
      {20260624, 12, 10, 0, KILLED, Boss::kFarAway},  // The close date.
  };
  // One boss goes through the rows in order and carries its state from row to row, so the first
  // row relies on a boss that nothing has updated yet.
  for (const auto& [date, hour, minute, second, state, left] : cases) {
    setServerTime(date, hour, minute, second);
    const base::Date now = Clock::Instance().getCurServerTimeAsTable();
    EXPECT_EQ(boss(1).updateBossState(now), state) << now.toString();
    EXPECT_EQ(boss(1).updateLeftTime(now), left) << now.toString();
  }
}

TEST_F(BossModel, TheRecentListReachesToTomorrowNightWithFightingBossesLast) {
  EXPECT_THAT(recentIds(), ElementsAre(1, 4, 3));
  // The report moves boss 1 from the head of the list to its end and makes it the active one.
  receive<proto::BossFightStateS2C>("boss: 1 state: BOSS_OPEN");
  EXPECT_THAT(recentIds(), ElementsAre(4, 3, 1));
  EXPECT_EQ(bosses().getCurActiveBoss(), bosses().getBossById(1));

  // A report without a state reads as the enum's default, and the boss must still be fighting
  // after it.
  receive<proto::BossFightStateS2C>("boss: 1");
  EXPECT_EQ(boss(1).getBossState(), FIGHTING);
  receive<proto::BossFightStateS2C>("boss: 1 state: BOSS_CLOSE");
  EXPECT_EQ(bosses().getCurActiveBoss(), nullptr);
}

TEST_F(BossModel, OnlyTheFirstTwoDailyWindowsCount) {
  // The fields are both openings, then both closings: 12:00 and 20:00, 12:30 and 20:30. Boss 4's
  // window at 22:00 is the third and is left out.
  EXPECT_THAT(bosses().getBossOpenTime(), FieldsAre(720, 1200, 750, 1230));
  for (const auto& [hour, minute, isOpen] :
       {std::tuple{11, 59, false}, {12, 30, true}, {20, 0, true}, {22, 0, false}}) {
    // The 59 seconds test the edges: 11:59:59 is still too early, while 12:30:59 still counts, so
    // the closing minute belongs to the window.
    setServerTime(20260610, hour, minute, 59);
    // Boss 1 is reported open at each hour, even at 20:00, which is boss 3's window. The daily
    // windows are shared, and outside them the report leaves the boss waiting.
    receive<proto::BossFightStateS2C>("boss: 1 state: BOSS_OPEN");
    EXPECT_EQ(boss(1).getBossState(), isOpen ? FIGHTING : WAITING_FOR_OPEN) << hour;
    EXPECT_EQ(bosses().getBossTipFlag(), isOpen) << hour;
  }
}

TEST_F(BossModel, TheServerReportsAFightFromItsStartToTheKill) {
  // A reference to a running counter; a copy would stay at the value it had here.
  const int& updates = countPosts(EventType::BOSS_UPDATE);
  // Boss 99 has no row and must be skipped without stopping the entry after it. Shares are in
  // ten-thousandths: 5000 of 5000000001 gives 2500000000, rounded down. Card 120502 becomes
  // 12050201, its bonus of 1250 becomes 12.5 percent, and the fourth in the ranking is cut.
  receive<proto::BossQueryDataResultS2C>(R"(
      list { boss: 99 }
      list { boss: 1 hpper: 5000 card { card: 120502 per: 1250 } self { cd: 77 relive: 2 damage: 300 }
             rank { rank { name: "a" damage: 4 } rank { name: "b" } rank { name: "c" } rank { name: "d" } } })");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(boss(1).getHp(), 2500000000);
  EXPECT_EQ(boss(1).getSpeedUpCount(), 2);
  EXPECT_THAT(boss(1).getExtPlusCards(), ElementsAre(FieldsAre(12050201, 12.5)));
  EXPECT_THAT(boss(1).getTopPlayerRank(),
              ElementsAre(FieldsAre("a", 4), FieldsAre("b", 0), FieldsAre("c", 0)));

  receive<proto::BossDamageNoticeS2C>("damage { boss: 99 }");
  // The hit points come from the reported share, not from subtracting the damage: 1 ten-thousandth
  // of 5000000001 is 500000.
  receive<proto::BossDamageNoticeS2C>("damage { boss: 1 damage: 40 hp: 1 }");
  EXPECT_EQ(boss(1).getHp(), 500000);
  // The player's total is the earlier 300 plus this hit of 5; the 40 from the notice above is not
  // in it.
  receive<proto::BossFightResultS2C>("damage { boss: 1 damage: 5 hp: 1 } data { damage: 305 cd: 88 }");
  EXPECT_EQ(std::tuple(boss(1).getBossState(), boss(1).getFrozenTime(), boss(1).getDamageForPlayer()),
            std::tuple(FIGHTING, 88, 305));
  // A share of 0 kills the boss, and a dead boss has no cooldown, so the 99 is dropped.
  receive<proto::BossFightResultS2C>("damage { boss: 1 hp: 0 } data { cd: 99 }");
  EXPECT_EQ(std::tuple(boss(1).getBossState(), boss(1).getFrozenTime()), std::tuple(KILLED, 0));
}

TEST_F(BossModel, OnlyAnAcceptedBossCheckStartsTheBattle) {
  fights().reqBattle(bosses().getBossById(3), true);
  EXPECT_THAT(takeSent<proto::BossFightCheckC2S>(), IsEmpty()) << "nobody is lined up";

  logIn(
      "card { card { id: 1 config_id: 12050201 } }"
      "battle { battle { id: BATTLE_INDEX_NORMAL_1 cards { card: 1 pos: 4 leader: 1 } } }");
  fights().reqBattle(bosses().getBossById(3), true);
  EXPECT_EQ(takeSent<proto::BossFightCheckC2S>().at(0).boss(), 3);
  EXPECT_TRUE(prompts.isLoading);

  // Clears what the login and the earlier attempt left, so that the checks below see only what the
  // three replies cause.
  prompts.takeToasts();
  navigator.routes.clear();
  // The first is refused with a toast. The second lacks an explicit NO_ERROR_CODE, so it starts
  // nothing. The third answers another kind of fight and must not add a second toast.
  for (const char* reply :
       {"error: BOSS_IS_DEAD info { fightType: PVE_BOSS }", "info { fightType: PVE_BOSS }",
        "error: BOSS_IS_DEAD info { fightType: PVP_REAL_TIME }"}) {
    receive<proto::FightErrorBS2CS>(reply);
  }
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("boss_is_killed")));
  EXPECT_THAT(navigator.routes, IsEmpty());

  // The reply names no boss: boss 3 is remembered from the request, through the refusals before.
  receive<proto::FightErrorBS2CS>("error: NO_ERROR_CODE info { fightType: PVE_BOSS }");
  const auto start = std::get<fight::WorldBoss>(navigator.take<route::Battle>().value().start);
  EXPECT_EQ(start.boss->getId(), 3);
  EXPECT_TRUE(start.startNow);
}

// Nobody listens here, as when the fight screen has gone before the reply: the model applies it alone.
TEST_F(BossModel, ARevivesReplyReachesTheBossAndTheGoldOnceWithoutItsScreen) {
  receive<proto::BossQueryDataResultS2C>("list { boss: 1 hpper: 10000 self { cd: 999999 relive: 1 } }");
  fights().revive(bosses().getBossById(1));
  EXPECT_EQ(takeSent<proto::BossFightClearTimeC2S>().at(0).boss(), 1);
  EXPECT_TRUE(prompts.isLoading);

  // The refusal carries a count of 7, which must not replace the 1; the cooldown stays as well.
  receive<proto::BossFightClearTimeResultS2C>("error: NEED_MORE_MONEY data { relive: 7 }");
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_EQ(std::tuple(boss(1).getFrozenTime(), boss(1).getSpeedUpCount()), std::tuple(999999, 1));

  fights().revive(bosses().getBossById(1));
  receive<proto::BossFightClearTimeResultS2C>("error: NO_ERROR_CODE data { relive: 2 } client { common {" +
                                              common("money: 40") + "} }");
  EXPECT_EQ(std::tuple(boss(1).getFrozenTime(), boss(1).getSpeedUpCount()), std::tuple(0, 2));
  EXPECT_EQ(player().getMoney(), 40);
}

TEST_F(BossModel, TheRankingRenewsTheTopThreeOfTheBossAsked) {
  fights().askForRanking(bosses().getBossById(2));
  // The reply does not say whose ranking it is, so it goes to the boss last asked about, and boss
  // 1 stays empty.
  receive<proto::BossQueryRankResultS2C>(
      R"(rank { rank { name: "a" damage: 9 } rank { name: "b" damage: 5 } rank { name: "c" } rank { name: "d" } })");
  EXPECT_THAT(boss(2).getTopPlayerRank(),
              ElementsAre(FieldsAre("a", 9), FieldsAre("b", 5), FieldsAre("c", 0)));
  EXPECT_THAT(boss(1).getTopPlayerRank(), IsEmpty());
}

TEST_F(BossModel, RevivesGrowDearerUpToTheLastPrice) {
  EXPECT_LT(BossFight::getReliveCost(1), BossFight::getReliveCost(10));
  // Far beyond the price list the cost stays at the last price instead of failing.
  EXPECT_EQ(BossFight::getReliveCost(500), BossFight::getReliveCost(10));
}

}  // namespace
}  // namespace client
