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
#include "standin/activity/Activities.h"
#include "standin/arena/Arena.h"
#include "standin/boss/Bosses.h"
#include "standin/core/Game.h"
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
constexpr int kSevenDayEvent = 5013;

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
    {cfg::LADDER_PLACE, 41},
    {cfg::ELITE_STAGES_PASSED, 38},
    {cfg::BEST_SKILL_LEVEL, 8},
    {cfg::BEST_EQUIPMENT_LEVEL, 29},
    {cfg::FRIENDS, 11},
    {cfg::BEST_TOWER_FLOOR, 44},
    {cfg::BUY_IN_SOUL_STORE, 27},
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

// Wins a day on one track: the stamina over the cheapest stage, and no more than the stages' tries, of the
// stages that the level lets in.
int64_t stageWinsADay(int track, int vip, int level) {
  int64_t cheapest = 0, tries = 0;
  bool unlimited = false;
  for (const auto& stage : AllConfig::stage()) {
    if (stage.id() / kTrackSize != track || stage.required_char_level() > level) continue;
    if (stage.cost() > 0 && (cheapest == 0 || stage.cost() < cheapest)) cheapest = stage.cost();
    if (stage.day_enter_limit() < 0) unlimited = true;
    tries += std::max(0, stage.day_enter_limit()) +
             (stage.permit_buy() ? schema::vipPrivilege(stage.vip_buy_count(), vip) : 0);
  }
  const int64_t byStamina = cheapest > 0 ? staminaADay(vip) / cheapest : tries;
  return unlimited ? byStamina : std::min(byStamina, tries);
}

// The bosses held on the quietest day of the week, and the fights that their hours allow then: a day's goal
// must be within reach on every day.
std::pair<int64_t, int64_t> bossesAndFightsADay() {
  std::optional<int64_t> bosses, fights;
  for (int weekday = 0; weekday < 7; ++weekday) {
    int64_t held = 0, fought = 0;
    for (const auto& boss : AllConfig::bossinitdata()) {
      const auto& days = boss.week_date();
      if (std::ranges::find(days, -1) == days.end() && std::ranges::find(days, weekday) == days.end())
        continue;
      ++held;
      fought += (boss.close_time() - boss.open_time()) * 60 / standin::Bosses::kCoolDown + 1;
    }
    bosses = std::min(bosses.value_or(held), held);
    fights = std::min(fights.value_or(fought), fought);
  }
  return {*bosses, *fights};
}

// How often a deed can be done in a day at a level and a VIP level; nothing where only what it costs limits
// it.
std::optional<int64_t> timesADay(cfg::Deed deed, int vip, int level) {
  switch (deed) {
    case cfg::SHAKE_MONEY_TREE:
      return AllConfig::vipinitdata()
          .findIf([vip](const auto& row) { return row.vip_level() == vip; })
          ->moneytree();
    case cfg::SIGN_IN:
    case cfg::TAKE_LUNCH:
    case cfg::TAKE_DINNER:
    case cfg::TAKE_OFFICIAL_GIFT: return 1;
    // Only while a timed VIP runs; the VIP store's month card, bought with gold, gives one at any VIP level.
    case cfg::TAKE_VIP_GIFT: return 1;
    case cfg::FINISH_DAILY_TASK: return standin::Tasks::kMostTakenADay;
    case cfg::FIGHT_RAID:
    case cfg::WIN_RAID: {
      const auto& costs = AllConfig::battleinitdata().at(1);
      return tokensADay() / (costs.search_cost() + costs.battle_cost());
    }
    case cfg::FIGHT_RANK_MATCH: return AllConfig::rank_match().at(1).daily_count();
    case cfg::WIN_NORMAL_STAGE: return stageWinsADay(kNormalTrack, vip, level);
    case cfg::WIN_ELITE_STAGE: return stageWinsADay(kEliteTrack, vip, level);
    case cfg::WIN_ARENA: return standin::Arena::searchesADay(level, vip);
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

int levelFor(int64_t experience) {
  int level = 1;
  for (const auto& row : AllConfig::charlevel()) {
    if (row.totalexp() <= experience) level = std::max(level, row.level());
  }
  return level;
}

// The lord's level at his creation and at the end of each day of a player without VIP who spends all his
// stamina on the campaign: on its next stage once his level lets him in, else on the stage passed that gives
// the most experience for its stamina. Rewards are left out, so that a goal is within reach by this play
// alone.
std::vector<int> levelsByDay(int days) {
  std::vector<const cfg::StageConfig*> track;
  for (const auto& stage : AllConfig::stage()) {
    if (stage.id() / kTrackSize == kNormalTrack && stage.cost() > 0) track.push_back(&stage);
  }
  std::ranges::sort(track, {}, &cfg::StageConfig::id);
  const auto yield = [](const cfg::StageConfig* stage) {
    return static_cast<double>(stage->stage_char_exp()) / stage->cost();
  };
  int64_t experience = 0;
  size_t next = 0;
  std::vector<int> levels{levelFor(0)};
  for (int day = 1; day <= days; ++day) {
    int64_t stamina = staminaADay(kLowestVip);
    std::map<int, int> entered;
    const auto mayEnter = [&](const cfg::StageConfig* stage) {
      return stage->cost() <= stamina &&
             (stage->day_enter_limit() < 0 || entered[stage->id()] < stage->day_enter_limit());
    };
    for (;;) {
      const cfg::StageConfig* chosen = nullptr;
      if (next < track.size() && track[next]->required_char_level() <= levelFor(experience) &&
          mayEnter(track[next])) {
        chosen = track[next++];
      } else {
        for (size_t passed = 0; passed < next; ++passed) {
          if (mayEnter(track[passed]) && (!chosen || yield(track[passed]) > yield(chosen)))
            chosen = track[passed];
        }
      }
      if (!chosen) break;
      stamina -= chosen->cost();
      ++entered[chosen->id()];
      experience += chosen->stage_char_exp();
    }
    levels.push_back(levelFor(experience));
  }
  return levels;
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
  // An item is listed from the level at which its deed opens.
  for (const auto& [type, item] : items)
    expectWithin(faults, item, timesADay(item.deed, kLowestVip, openingLevel(item.deed)), "a day");
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(GoalsWithinReach, EveryDailyTaskCanBeFinishedInADayFromTheLevelWhereItIsOffered) {
  const int boardOpens = AllConfig::systemopen().at(kDailyBoard).type_value();
  for (const auto& task : AllConfig::task()) {
    if (task.task_type() != kDailyTask) continue;
    for (const auto& goal : task.goal()) {
      const Goal asked{"daily task " + std::to_string(task.task_id()) + " \"" + task.name() + "\"",
                       goal.deed(), goal.count()};
      const int offered = std::max(task.min_level(), boardOpens);
      expectWithin(faults, asked, timesADay(goal.deed(), kLowestVip, offered), "a day");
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

// The event runs from the player's creation, and its deeds count from then, so that each mission has the
// whole event to be done in; but a deed counts only from the day on which the player's level opens it.
TEST_F(GoalsWithinReach, EverySevenDayMissionCanBeFinishedWithinTheEvent) {
  const auto account = host->createAccount(support::players::fresh());
  int days = 0;
  host->editWorld([&](standin::Game& world) {
    const auto run =
        world.feature<standin::Activities>().findRun(kSevenDayEvent, *world.players().find(account.playerId));
    ASSERT_TRUE(run) << "the event runs for a new player";
    days = static_cast<int>((run->closes - run->opens) / kDay);
  });
  const std::vector<int> levels = levelsByDay(days);
  for (const auto& mission : AllConfig::mission_info()) {
    const Goal asked{
        "seven-day mission " + std::to_string(mission.id()) + " \"" + mission.desciption() + "\"",
        mission.deed(), mission.var()};
    if (mission.activity_type() < 1 || mission.activity_type() > days)
      faults.push_back(asked.what + " is on day " + std::to_string(mission.activity_type()) + " of " +
                       std::to_string(days));
    const int opens =
        mission.deed() == cfg::PLAYER_LEVEL ? static_cast<int>(mission.var()) : openingLevel(mission.deed());
    const auto reached = std::ranges::find_if(levels, [opens](int level) { return level >= opens; });
    if (reached == levels.end()) {
      faults.push_back(asked.what + " needs level " + std::to_string(opens) +
                       ", but a player reaches level " + std::to_string(levels.back()) + " in the event's " +
                       std::to_string(days) + " days");
      continue;
    }
    if (mission.deed() == cfg::PLAYER_LEVEL) continue;
    if (mission.deed() == cfg::LADDER_PLACE) {
      if (mission.var() < 1) faults.push_back(asked.what + " asks for a place above the first");
      continue;
    }
    // The day on which the level is reached counts, as a player gets there early in it.
    const int64_t daysLeft = days - std::max<int64_t>(reached - levels.begin() - 1, 0);
    const auto daily = timesADay(mission.deed(), kLowestVip, opens);
    expectWithin(faults, asked,
                 daily ? std::optional(*daily * daysLeft) : mostEver(mission.deed(), kLowestVip),
                 "in the " + std::to_string(daysLeft) + " days from its opening");
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
