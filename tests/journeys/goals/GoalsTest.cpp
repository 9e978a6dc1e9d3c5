#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/activity/MoneyTree.h"
#include "client/model/friend/Friend.h"
#include "client/view/activity/ActivityVipView.h"
#include "client/view/draw/LotteryResult.h"
#include "client/view/draw/LotteryView.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "client/view/expedition/ExpeditionView.h"
#include "config/skill.pb.h"
#include "config/talent.pb.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "journeys/competitive/ExpeditionSteps.h"
#include "journeys/goals/GoalsJourney.h"
#include "journeys/social/MiningSteps.h"
#include "standin/arena.pb.h"
#include "standin/arena/Arena.h"
#include "standin/core/Game.h"

namespace client {
namespace {

using schema::AllConfig;

class GoalsJourneyTable;

// A deed, the action that does it, played by taps from the city, and how much it counts.
struct Goal {
  const char* name;
  cfg::Deed deed;
  int64_t count;
  std::function<void(GoalsJourneyTable&)> play;
  players::Edit setUp = [](standin::Player&) {};
  // The server's time at the login, where the action keeps hours; else as the host starts.
  int64_t at = 0;
  // Where the count comes from the tables, which are read once the game is loaded, or from the outcome.
  std::function<int64_t(GoalsJourneyTable&)> countOf = {};
  // The day of the seven-day event whose mission of the deed the popup shows; none for 0.
  int missionDay = 0;
};

class GoalsJourneyTable : public GoalsJourney, public testing::WithParamInterface<Goal> {
public:
  static constexpr int kFirstAttack = 1011;
  static constexpr int kTalentLevelButton = 1001;

  void openDrawHall() {
    game.advance(8);  // The city's hint runs along the bottom for a while after arrival.
    support::tapBuilding(game, "sprite_dianjiangtai0");
    game.waitFor("LotteryView", 2);
    game.advance(1);
  }
  // A single draw's show: the chest, the card and any chips, tapped through.
  void drawOnce(const std::string& side) {
    openDrawHall();
    game.tap(side + "EnterBtn");
    game.advance(0.6);
    game.tap(side + "OneBtn");
    waitForReply();
    game.advance(2.2);
    for (int tap = 0; tap < 3 && game.find<LotteryResult>(); ++tap) {
      game.tapAt({40, 60});
      game.advance(1.2);
    }
  }
  void shakeMoneyTree() {
    openHall();
    tapTab(ActMenu::MONEY_TREE);
    game.tap("bn_charge");
    game.waitUntil([] { return MoneyTree::getUsedCount() == 1; }, 2, "the shake");
    game.advance(1.5);
  }
  void signIn() { support::signInOnTheHall(game); }
  void takeVipGift() {
    openHall();
    tapTab(ActMenu::VIP_SIGNIN);
    game.tap(*game.node("vipGift1").find("bn_fetch"));
    waitForReply();
    game.advance(1);
  }
  // From the city to the detail of the line-up's first card.
  void openFirstCard() {
    support::tapLineUp(game);
    game.tap("lineUpItem1");
    game.advance(0.5);
  }
  void feedFirstCard() {
    openFirstCard();
    game.tap("btnAddCardExp");
    auto* popup = game.find<CardLevelUpView>();
    ASSERT_NE(popup, nullptr);
    game.hold(popup->cell(0), 0.1);
    game.tap("btnLevelUpItem");
    waitForReply();
    game.waitUntil([popup] { return !popup->isPlaying(); }, 20, "the bar to finish its laps");
    game.tap("closeMenuItem");
    game.advance(0.5);
  }
  // A match found by the city's arena icon, fought to its end.
  void fightInTheArena() {
    game.waitFor("menu_arena", 3);
    game.tap("menu_arena");
    game.waitFor("ArenaView", 3);
    game.waitUntil([this] { return !game.textOf("label_remain_times").empty(); }, 3, "the arena's record");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap("btn_search");
    game.waitFor("btnStartBattle", 3 + standin::Arena::kMatchDelay);
    game.fightToTheEnd();
    game.leaveResult();
    game.waitFor("ArenaView", 5);
    // The arena's back button, in its top corner, has no name of its own.
    const float height = engine::screenSize().height;
    for (engine::Node* node : support::sight::shownNodes([](const engine::Node& each) {
           return dynamic_cast<const engine::Button*>(&each) != nullptr;
         })) {
      const auto centre = node->worldBounds().center();
      if (centre.x < 100 && (centre.y < 100 || centre.y > height - 100)) {
        game.tap(*node);
        break;
      }
    }
    game.waitForHome();
  }
  // Only a win counts; the dice of the fight decide it.
  int64_t arenaWins() { return game.serverPlayer().part<record::Arena>().keep_win(); }

  // One book of the first kind, read by the first card.
  void readSkillBook() {
    openFirstCard();
    game.tap("btnAddSkillExp");
    game.advance(0.6);
    const auto& books = game.node("node_bookContainer");
    game.tapAt(books.toWorld({books.size().width / 10, books.size().height / 2}));
    game.tap("bn_skillup");
    waitForReply();
    game.advance(3);
  }
  void surmountFirstCard() {
    openFirstCard();
    support::surmountTheCardShown(game);
  }
  // The first card's accessory, strengthened once or washed.
  void workOnAccessory(const char* side, const char* button) {
    openFirstCard();
    game.tap("btnAccessory");
    game.advance(0.6);
    game.tap(side);
    game.advance(0.3);
    game.tap(button);
    waitForReply();
    game.advance(2);
  }
  void fightOnTheLadder() { support::fightOnTheLadder(game); }
  void climbTheTower() {
    support::tapBuilding(game, "sprite_tongtianta0");
    game.waitFor("BableView");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap("battleCallback");
    game.waitFor("btnStartBattle");
    game.fightToTheEnd();
    game.leaveResult();
    game.waitFor("BableView");
  }
  void raid() {
    expedition::openExpedition(game);
    expedition::search(game);
    game.waitUntil([this] { return !game.node<ExpeditionView>("ExpeditionView").isSearching(); }, 3,
                   "the search to end");
    game.tap("btnStartBattle");
    expedition::fightAndReturn(game);
  }
  // Hua Xiong's window is held: the fight is joined from the city's boss icon.
  void fightTheBoss(bool isLastBlow) {
    game.tap("menu_boss");
    game.waitUntil([this] { return list() != nullptr; }, 2, "the boss list from the city");
    game.waitUntil([this] { return game.shows("bossJoin1") && isEnabled("bossJoin1"); }, 2, "the open boss");
    game.tap("bossJoin1");
    game.advance(1);
    if (isLastBlow) setHpLeftOnServer(kHuaXiong, 1);
    quickFight();
  }
  void drawTen(const std::string& side) {
    openDrawHall();
    game.tap(side + "EnterBtn");
    game.advance(0.6);
    game.tap(side + "TenBtn");
    waitForReply();
    game.advance(5);
    game.tap("confirmBtn");
    game.advance(0.5);
  }
  void openFriends() {
    support::tapBuilding(game, "sprite_haoyou0");
    game.waitFor("FrindMenuView", 2);
    game.advance(1);
  }
  // The mine's quick work sends the idle worker to a friend's mine.
  void sendMiner() {
    openFriends();
    game.tap("bn_quickWork");
    game.waitFor("QuickWork", 1);
    game.advance(1);
    game.tap("btnConfirm");
    waitForReply();
    game.advance(1);
  }
  void makeFriend() {
    openFriends();
    game.tap("btnAddFriend");
    game.waitFor("FriendAddView", 1);
    const int friends = Friend::Instance().getFriendCount();
    game.fill("edit_name", mining::kFriendName);
    game.tapText(_tr("ok"));
    game.waitUntil([friends] { return Friend::Instance().getFriendCount() == friends + 1; }, 2,
                   "the friend who accepted");
  }
  void raiseTalent() {
    support::tapBuilding(game, "sprite_tianfu0");
    game.advance(1);
    game.tap(*game.node("#" + std::to_string(kFirstAttack)).childByTag(kTalentLevelButton));
    game.advance(0.5);
    game.tap("btn_MB_Upgrade");
    waitForReply();
    game.advance(1);
  }
  // The first row of the board is the daily task that was taken, and is done.
  void claimDailyTask() {
    game.tap("menu_task");
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the board");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap(*game.node("questRow0").find("btnGetAward"));
    waitForReply();
    game.advance(1);
  }

  void refreshBoardForGold() {
    game.tap("menu_task");
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the board");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap("btnRefresh");
    game.waitForText(_tr("spent_to_refresh_task?"), 1);
    game.advance(0.5);
    game.tapText(_tr("ok"));
    waitForReply();
    game.advance(0.6);
  }
};

// A VIP whose ticket runs for days yet, with today's gift not taken, and room in the bag.
void withVipGiftDue(standin::Player& player) {
  auto& vip = *player.state().mutable_vip_state();
  vip.set_end_time(player.game().clock().now() + 5 * base::kDay);
  vip.set_last_receive_gift_time(player.game().clock().now() - 2 * base::kDay);
  player.common().mutable_limit()->set_max_item_bag_size(200);
}

// The line-up's generals have all to learn.
void lineUpAtLevelOne(standin::Player& player) {
  for (auto& card : *player.state().mutable_card()->mutable_card()) {
    if (card.is_active()) card.set_experience(0);
  }
}

void weakestOpenToRaids(standin::Player& player) {
  expedition::withTokens(10)(player);
  expedition::leavingOpenOnly(expedition::kWeakest)(player);
}

void idleWorkerAndFriend(standin::Player& player) {
  mining::madeUpFriend(player);
  mining::appointReserves(player, 1);
}

// A daily task of the board has been taken and is done.
void dailyTaskDone(standin::Player& player) {
  auto& tasks = player.part<Trelvonic::Record::Tasks>();
  auto& daily = *tasks.add_board();
  daily.set_id(tasks.last_id() + 1);
  tasks.set_last_id(daily.id());
  daily.set_task(*GoalsJourney::dailyTaskOf(cfg::WIN_NORMAL_STAGE, player.level()));
  daily.set_state(proto::DailyTaskMeta::Accept);
  daily.set_forced(true);
}

void withTalentPoints(standin::Player& player) { player.state().mutable_talent()->set_talent_point(100); }

// An hour after the arena opens at noon.
constexpr int64_t kArenaOpen = support::StandinHost::kStartTime + 3 * base::kHour;

// A minute into Hua Xiong's window.
constexpr int64_t kBossOpen = support::StandinHost::kStartTime + 2 * base::kHour + base::kMinute;

const Goal kGoals[] = {
    {"loyalty_draw", cfg::DRAW_WITH_LOYALTY, 1, [](auto& j) { j.drawOnce("left"); }},
    {"item_draw", cfg::DRAW_WITH_ITEM, 1, [](auto& j) { j.drawOnce("right"); }},
    {"money_tree", cfg::SHAKE_MONEY_TREE, 1, [](auto& j) { j.shakeMoneyTree(); }},
    {"sign_in", cfg::SIGN_IN, 1, [](auto& j) { j.signIn(); }, {}, 0, {}, 1},
    {"vip_gift", cfg::TAKE_VIP_GIFT, 1, [](auto& j) { j.takeVipGift(); }, withVipGiftDue},
    {"board_refresh", cfg::REFRESH_DAILY_BOARD, 1, [](auto& j) { j.refreshBoardForGold(); }},
    {"card_level_up", cfg::LEVEL_UP_CARD, 1, [](auto& j) { j.feedFirstCard(); }, lineUpAtLevelOne},
    {"strengthen", cfg::STRENGTHEN_EQUIPMENT, 1,
     [](auto& j) { j.workOnAccessory("btnGoLevelUp", "btnLevelUp"); }},
    {"wash",
     cfg::WASH_EQUIPMENT,
     1,
     [](auto& j) { j.workOnAccessory("btnGoRefresh", "btnRefresh"); },
     {},
     0,
     {},
     6},
    {"ladder_fight", cfg::FIGHT_RANK_MATCH, 1, [](auto& j) { j.fightOnTheLadder(); }},
    {"tower_floor", cfg::BEST_TOWER_FLOOR, 1, [](auto& j) { j.climbTheTower(); }},
    {"raid_fought", cfg::FIGHT_RAID, 1, [](auto& j) { j.raid(); }, weakestOpenToRaids},
    {"raid_won", cfg::WIN_RAID, 1, [](auto& j) { j.raid(); }, weakestOpenToRaids, 0, {}, 3},
    {"raid_streak", cfg::BEST_RAID_STREAK, 1, [](auto& j) { j.raid(); }, weakestOpenToRaids},
    {"loyalty_ten_draws", cfg::DRAW_WITH_LOYALTY, 10, [](auto& j) { j.drawTen("left"); }},
    {"raid_score", cfg::BEST_RAID_SCORE, 12, [](auto& j) { j.raid(); }, weakestOpenToRaids},
    {"miner_sent", cfg::SEND_MINER, 1, [](auto& j) { j.sendMiner(); }, idleWorkerAndFriend},
    {"friend_made", cfg::FRIENDS, 1, [](auto& j) { j.makeFriend(); }},
    {"talent_raised", cfg::TALENT_POINTS_SPENT, 0, [](auto& j) { j.raiseTalent(); }, withTalentPoints, 0,
     [](auto&) {
       return int64_t{AllConfig::talent().at(GoalsJourneyTable::kFirstAttack * 100 + 1).talent_point()};
     },
     5},
    {"daily_task_finished",
     cfg::FINISH_DAILY_TASK,
     1,
     [](auto& j) { j.claimDailyTask(); },
     dailyTaskDone,
     0,
     {},
     2},
    {"skill_book_read", cfg::LEVEL_UP_SKILL, 1, [](auto& j) { j.readSkillBook(); }},
    {"surmount", cfg::SURMOUNT_CARD, 1, [](auto& j) { j.surmountFirstCard(); }, players::surmountMaterials},
    {"arena_fight",
     cfg::WIN_ARENA,
     0,
     [](auto& j) { j.fightInTheArena(); },
     {},
     kArenaOpen,
     [](auto& j) { return j.arenaWins(); }},
    {"boss_fight", cfg::FIGHT_BOSS, 1, [](auto& j) { j.fightTheBoss(false); }, {}, kBossOpen},
    {"boss_kill", cfg::KILL_BOSS, 1, [](auto& j) { j.fightTheBoss(true); }, {}, kBossOpen},
};

TEST_P(GoalsJourneyTable, TheActionAdvancesEveryGoalThatCountsItOnTheServerAndOnScreen) {
  const Goal& goal = GetParam();
  if (goal.at) game.server.setTime(goal.at);
  arrive(
      players::veteran(), goal.setUp ? goal.setUp : [](standin::Player&) {}, goal.deed,
      std::max(goal.missionDay, 1));
  goal.play(*this);
  const int64_t count = goal.countOf ? goal.countOf(*this) : goal.count;
  expectCountedOnServer(count);
  backToCity();
  if (livenessTypeOf(goal.deed)) expectActivityRowShows(count, goal.name);
  if (hasAchievement(goal.deed)) expectAchievementShows(goal.name);
  if (goal.missionDay > 0) expectMissionShows(goal.name);
  if (dailyTaskOf(goal.deed, game.serverPlayer().level())) expectDailyTaskShows(count, goal.name);
}

INSTANTIATE_TEST_SUITE_P(Deeds, GoalsJourneyTable, testing::ValuesIn(kGoals),
                         [](const testing::TestParamInfo<Goal>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace client
