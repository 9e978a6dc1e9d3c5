#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/activity/MoneyTree.h"
#include "client/view/activity/ActivitySignInView.h"
#include "client/view/activity/ActivityVipView.h"
#include "client/view/draw/LotteryResult.h"
#include "client/view/draw/LotteryView.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "client/view/expedition/ExpeditionView.h"
#include "journeys/competitive/ExpeditionSteps.h"
#include "journeys/goals/GoalsJourney.h"
#include "standin/core/Game.h"

namespace client {
namespace {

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
};

class GoalsJourneyTable : public GoalsJourney, public testing::WithParamInterface<Goal> {
public:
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
  void signIn() {
    openHall();
    tapTab(ActMenu::DAILY_SIGNIN);
    auto* tab = game.find<ActivitySignInView>();
    ASSERT_NE(tab, nullptr);
    game.tap(*tab->cell(tab->highlighted()));
    waitForReply();
    game.advance(1);
  }
  void takeVipGift() {
    openHall();
    tapTab(ActMenu::VIP_SIGNIN);
    game.tap(*game.node("vipGift1").find("bn_fetch"));
    waitForReply();
    game.advance(1);
  }
  // From the city to the detail of the line-up's first card.
  void openFirstCard() {
    game.tap("menu_playState");
    game.advance(0.5);
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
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
  void fightOnTheLadder() {
    support::tapBuilding(game, "sprite_jingjichang0");
    game.waitFor("PvpRankMatchView");
    game.waitUntil([this] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap("btnChallenge3");
    game.fightToTheEnd();
    game.leaveResult();
    game.waitFor("PvpRankMatchView");
  }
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

// A minute into Hua Xiong's window.
constexpr int64_t kBossOpen = support::StandinHost::kStartTime + 2 * base::kHour + base::kMinute;

const Goal kGoals[] = {
    {"loyalty_draw", cfg::DRAW_WITH_LOYALTY, 1, [](auto& j) { j.drawOnce("left"); }},
    {"item_draw", cfg::DRAW_WITH_ITEM, 1, [](auto& j) { j.drawOnce("right"); }},
    {"money_tree", cfg::SHAKE_MONEY_TREE, 1, [](auto& j) { j.shakeMoneyTree(); }},
    {"sign_in", cfg::SIGN_IN, 1, [](auto& j) { j.signIn(); }},
    {"vip_gift", cfg::TAKE_VIP_GIFT, 1, [](auto& j) { j.takeVipGift(); }, withVipGiftDue},
    {"board_refresh", cfg::REFRESH_DAILY_BOARD, 1, [](auto& j) { j.refreshBoardForGold(); }},
    {"card_level_up", cfg::LEVEL_UP_CARD, 1, [](auto& j) { j.feedFirstCard(); }, lineUpAtLevelOne},
    {"strengthen", cfg::STRENGTHEN_EQUIPMENT, 1,
     [](auto& j) { j.workOnAccessory("btnGoLevelUp", "btnLevelUp"); }},
    {"wash", cfg::WASH_EQUIPMENT, 1, [](auto& j) { j.workOnAccessory("btnGoRefresh", "btnRefresh"); }},
    {"ladder_fight", cfg::FIGHT_RANK_MATCH, 1, [](auto& j) { j.fightOnTheLadder(); }},
    {"tower_floor", cfg::BEST_TOWER_FLOOR, 1, [](auto& j) { j.climbTheTower(); }},
    {"raid_fought", cfg::FIGHT_RAID, 1, [](auto& j) { j.raid(); }, weakestOpenToRaids},
    {"raid_won", cfg::WIN_RAID, 1, [](auto& j) { j.raid(); }, weakestOpenToRaids},
    {"raid_streak", cfg::BEST_RAID_STREAK, 1, [](auto& j) { j.raid(); }, weakestOpenToRaids},
    {"boss_fight", cfg::FIGHT_BOSS, 1, [](auto& j) { j.fightTheBoss(false); }, {}, kBossOpen},
    {"boss_kill", cfg::KILL_BOSS, 1, [](auto& j) { j.fightTheBoss(true); }, {}, kBossOpen},
};

TEST_P(GoalsJourneyTable, TheActionAdvancesEveryGoalThatCountsItOnTheServerAndOnScreen) {
  const Goal& goal = GetParam();
  if (goal.at) game.server.setTime(goal.at);
  arrive(players::veteran().with(goal.setUp ? goal.setUp : [](standin::Player&) {}), goal.deed);
  goal.play(*this);
  expectCountedOnServer(goal.count);
  backToCity();
  if (livenessTypeOf(goal.deed)) expectActivityRowShows(goal.count, goal.name);
  if (hasAchievement(goal.deed)) expectAchievementShows(goal.name);
}

INSTANTIATE_TEST_SUITE_P(Deeds, GoalsJourneyTable, testing::ValuesIn(kGoals),
                         [](const testing::TestParamInfo<Goal>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace client
