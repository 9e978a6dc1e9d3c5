#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "config/achievement.pb.h"
#include "config/activity.pb.h"
#include "config/boss.pb.h"
#include "config/campaign.pb.h"
#include "config/card.pb.h"
#include "config/equipment.pb.h"
#include "config/expedition.pb.h"
#include "config/liveness.pb.h"
#include "config/player.pb.h"
#include "config/quest.pb.h"
#include "config/rank_match.pb.h"
#include "config/skill.pb.h"
#include "config/tower.pb.h"
#include "config/vip.pb.h"
#include "schema/AllConfig.h"
#include "schema/Lookups.h"
#include "standin/boss/Bosses.h"
#include "standin/task/Tasks.h"
#include "support/standin/StandinHost.h"

// Every goal that the tables set, for a day, for the seven-day event or for life, must be one that the
// player to whom it is offered can finish in its time: with the lowest VIP level, the day's tries, shakes,
// stamina and tokens, and the features that are open at the level where it is first offered.
namespace {

using schema::AllConfig;
using schema::InitData;
using schema::initData;

constexpr int64_t kDay = 86400;
constexpr int kLowestVip = 0;
constexpr int kTrackSize = 1000000;
constexpr int kNormalTrack = 1, kEliteTrack = 2;
constexpr int kWeapon = 1, kArmor = 2, kAccessory = 3;
constexpr int kDailyTask = 3, kSideTask = 2;
constexpr int kDailyBoard = 2;  // The feature that shows the daily tasks.

// The feature that a deed needs, where one is gated.
const std::map<cfg::Deed, int> kFeatureOf = {
    {cfg::SEND_MINER, 3},
    {cfg::FIGHT_RAID, 4},
    {cfg::WIN_RAID, 4},
    {cfg::FIGHT_BOSS, 5},
    {cfg::KILL_BOSS, 5},
    {cfg::LEVEL_UP_CARD, 6},
    {cfg::SIGN_IN, 7},
    {cfg::LEVEL_UP_SKILL, 8},
    {cfg::SURMOUNT_CARD, 10},
    {cfg::BUY_IN_MARKET, 13},
    {cfg::BUY_IN_DISCOUNT_STORE, 14},
    {cfg::BUY_IN_TREASURE_STORE, 15},
    {cfg::TAKE_OFFICIAL_GIFT, 17},
    {cfg::FINISH_DAILY_TASK, 2},
    {cfg::REFRESH_DAILY_BOARD, 2},
    {cfg::STRENGTHEN_EQUIPMENT, 29},
    {cfg::DRAW_WITH_LOYALTY, 30},
    {cfg::DRAW_WITH_ITEM, 30},
    {cfg::WIN_ELITE_STAGE, 38},
    {cfg::FIGHT_RANK_MATCH, 41},
    {cfg::WASH_EQUIPMENT, 26},
    {cfg::WIN_ARENA, 22},
    {cfg::TALENT_POINTS_SPENT, 20},
};

int openingLevel(cfg::Deed deed) {
  const auto found = kFeatureOf.find(deed);
  return found == kFeatureOf.end() ? 1 : AllConfig::systemopen().at(found->second).type_value();
}

int64_t staminaADay(int vip) {
  const int64_t bonus = vip > 0 ? AllConfig::vipinitdata()
                                      .findIf([vip](const auto& row) { return row.vip_level() == vip; })
                                      ->vip_max_energy()
                                : 0;
  return initData(InitData::MaxSpirit) + bonus + kDay / initData(InitData::SpiritIntervalSeconds);
}

int64_t tokensADay() {
  return initData(InitData::MaxToken) + kDay / initData(InitData::TokenIntervalSeconds);
}

// Wins a day on one track: the stamina over the cheapest stage, and no more than the stages' tries.
int64_t stageWinsADay(int track, int vip) {
  int64_t cheapest = 0, tries = 0;
  bool unlimited = false;
  for (const auto& stage : AllConfig::stage()) {
    if (stage.id() / kTrackSize != track) continue;
    if (stage.cost() > 0 && (cheapest == 0 || stage.cost() < cheapest)) cheapest = stage.cost();
    if (stage.day_enter_limit() < 0) unlimited = true;
    tries += std::max(0, stage.day_enter_limit()) +
             (stage.permit_buy() ? schema::vipPrivilege(stage.vip_buy_count(), vip) : 0);
  }
  const int64_t byStamina = cheapest > 0 ? staminaADay(vip) / cheapest : tries;
  return unlimited ? byStamina : std::min(byStamina, tries);
}

// The bosses held on the busiest day of the week, and the fights that their hours allow.
std::pair<int64_t, int64_t> bossesAndFightsADay() {
  int64_t bosses = 0, fights = 0;
  for (int weekday = 0; weekday < 7; ++weekday) {
    int64_t held = 0, fought = 0;
    for (const auto& boss : AllConfig::bossinitdata()) {
      const auto& days = boss.week_date();
      if (std::ranges::find(days, -1) == days.end() && std::ranges::find(days, weekday) == days.end())
        continue;
      ++held;
      fought += (boss.close_time() - boss.open_time()) * 60 / standin::Bosses::kCoolDown + 1;
    }
    bosses = std::max(bosses, held);
    fights = std::max(fights, fought);
  }
  return {bosses, fights};
}

// How often a deed can be done in a day at a VIP level; nothing where only what it costs limits it.
std::optional<int64_t> timesADay(cfg::Deed deed, int vip) {
  switch (deed) {
    case cfg::SHAKE_MONEY_TREE:
      return AllConfig::vipinitdata()
          .findIf([vip](const auto& row) { return row.vip_level() == vip; })
          ->moneytree();
    case cfg::SIGN_IN:
    case cfg::TAKE_LUNCH:
    case cfg::TAKE_DINNER:
    case cfg::TAKE_OFFICIAL_GIFT:
    case cfg::TAKE_VIP_GIFT: return 1;
    case cfg::FINISH_DAILY_TASK: return standin::Tasks::kMostTakenADay;
    case cfg::FIGHT_RAID:
    case cfg::WIN_RAID: {
      const auto& costs = AllConfig::battleinitdata().at(1);
      return tokensADay() / (costs.search_cost() + costs.battle_cost());
    }
    case cfg::FIGHT_RANK_MATCH: return AllConfig::rank_match().at(1).daily_count();
    case cfg::WIN_NORMAL_STAGE: return stageWinsADay(kNormalTrack, vip);
    case cfg::WIN_ELITE_STAGE: return stageWinsADay(kEliteTrack, vip);
    case cfg::FIGHT_BOSS: return bossesAndFightsADay().second;
    case cfg::KILL_BOSS: return bossesAndFightsADay().first;
    default: return std::nullopt;
  }
}

int64_t countIf(auto table, auto test) { return std::ranges::count_if(table, test); }

int64_t designsOf(int type) {
  std::set<int> designs;
  for (const auto& piece : AllConfig::equipment()) {
    if (piece.equip_type() == type) designs.insert(piece.equip_root());
  }
  return std::ssize(designs);
}

// The most that a standing can reach at all; nothing where it has no end.
std::optional<int64_t> mostEver(cfg::Deed deed, int vip) {
  switch (deed) {
    case cfg::PLAYER_LEVEL:
    case cfg::BEST_CARD_LEVEL:
    case cfg::BEST_EQUIPMENT_LEVEL: return AllConfig::charlevel().size();
    case cfg::VIP_LEVEL: {
      int most = 0;
      for (const auto& row : AllConfig::vipinitdata()) most = std::max(most, row.vip_level());
      return most;
    }
    case cfg::NORMAL_STAGES_PASSED:
      return countIf(AllConfig::stage(),
                     [](const auto& stage) { return stage.id() / kTrackSize == kNormalTrack; });
    case cfg::ELITE_STAGES_PASSED:
      return countIf(AllConfig::stage(),
                     [](const auto& stage) { return stage.id() / kTrackSize == kEliteTrack; });
    case cfg::GENERALS_COLLECTED: {
      std::set<int> roots;
      for (const auto& unit : AllConfig::unit()) roots.insert(unit.unit_root());
      return std::ssize(roots);
    }
    case cfg::WEAPONS_COLLECTED: return designsOf(kWeapon);
    case cfg::ARMORS_COLLECTED: return designsOf(kArmor);
    case cfg::ACCESSORIES_COLLECTED: return designsOf(kAccessory);
    case cfg::BEST_TOWER_FLOOR: return AllConfig::bable().size();
    case cfg::BEST_SKILL_LEVEL: return AllConfig::skillexp().size();
    case cfg::FRIENDS: {
      int most = 0;
      for (const auto& row : AllConfig::char_friend_count()) most = std::max(most, row.friend_max_count());
      const auto* privileges =
          AllConfig::vipinitdata().findIf([vip](const auto& row) { return row.vip_level() == vip; });
      return most + privileges->friend_add_count();
    }
    default: return std::nullopt;
  }
}

// What is wrong with a goal, or nothing.
struct Goal {
  std::string what;
  cfg::Deed deed;
  int64_t count;
};

std::string name(cfg::Deed deed) { return cfg::Deed_Name(deed); }

void expectWithin(std::vector<std::string>& faults, const Goal& goal, std::optional<int64_t> most,
                  const std::string& period) {
  if (most && goal.count > *most) {
    faults.push_back(goal.what + " asks for " + std::to_string(goal.count) + " " + name(goal.deed) + " " +
                     period + ", but at most " + std::to_string(*most) + " can be done");
  }
}

struct GoalsWithinReach : testing::Test {
  static void SetUpTestSuite() { host = std::make_unique<support::StandinHost>(); }
  static void TearDownTestSuite() { host.reset(); }
  static inline std::unique_ptr<support::StandinHost> host;
  std::vector<std::string> faults;
};

TEST_F(GoalsWithinReach, EveryItemOfTheDaysActivityCanBeFinishedInADayWithoutVip) {
  std::map<int, Goal> items;  // By type: its last step.
  for (const auto& step : AllConfig::liveness()) {
    items[step.type()] = {
        "daily activity item " + std::to_string(step.type()) + " \"" + step.desciption() + "\"", step.deed(),
        step.count()};
  }
  for (const auto& [type, item] : items)
    expectWithin(faults, item, timesADay(item.deed, kLowestVip), "a day");
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(GoalsWithinReach, EveryDailyTaskCanBeFinishedInADayFromTheLevelWhereItIsOffered) {
  const int boardOpens = AllConfig::systemopen().at(kDailyBoard).type_value();
  for (const auto& task : AllConfig::task()) {
    if (task.task_type() != kDailyTask) continue;
    for (const auto& goal : task.goal()) {
      const Goal asked{"daily task " + std::to_string(task.task_id()) + " \"" + task.name() + "\"",
                       goal.deed(), goal.count()};
      expectWithin(faults, asked, timesADay(goal.deed(), kLowestVip), "a day");
      const int offered = std::max(task.min_level(), boardOpens);
      if (openingLevel(goal.deed()) > offered) {
        faults.push_back(asked.what + " is offered at level " + std::to_string(offered) + ", but " +
                         name(goal.deed()) + " opens at level " + std::to_string(openingLevel(goal.deed())));
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(GoalsWithinReach, EverySideTaskAndAchievementAsksForNoMoreThanTheTablesHold) {
  for (const auto& task : AllConfig::task()) {
    if (task.task_type() != kSideTask) continue;
    for (const auto& goal : task.goal()) {
      expectWithin(faults,
                   {"side task " + std::to_string(task.task_id()) + " \"" + task.name() + "\"", goal.deed(),
                    goal.count()},
                   mostEver(goal.deed(), kLowestVip), "in all");
    }
  }
  for (const auto& achievement : AllConfig::achievement()) {
    expectWithin(faults,
                 {"achievement " + std::to_string(achievement.id()) + " \"" + achievement.name() + "\"",
                  achievement.condition(), achievement.condition_para()},
                 mostEver(achievement.condition(), kLowestVip), "in all");
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The event's deeds count from the player's first day, so each mission has the whole event to be done in.
TEST_F(GoalsWithinReach, EverySevenDayMissionCanBeFinishedWithinTheEvent) {
  int days = 0;
  for (const auto& mission : AllConfig::mission_info()) days = std::max(days, mission.activity_type());
  for (const auto& mission : AllConfig::mission_info()) {
    const Goal asked{
        "seven-day mission " + std::to_string(mission.id()) + " \"" + mission.desciption() + "\"",
        mission.deed(), mission.var()};
    if (mission.deed() == cfg::LADDER_PLACE) {
      if (mission.var() < 1) faults.push_back(asked.what + " asks for a place above the first");
      continue;
    }
    const auto daily = timesADay(mission.deed(), kLowestVip);
    expectWithin(faults, asked, daily ? std::optional(*daily * days) : mostEver(mission.deed(), kLowestVip),
                 "in " + std::to_string(days) + " days");
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
