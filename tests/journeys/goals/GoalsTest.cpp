#include "base/Date.h"
#include "client/framework/Localization.h"
#include "client/model/activity/MoneyTree.h"
#include "client/view/activity/ActivitySignInView.h"
#include "client/view/activity/ActivityVipView.h"
#include "client/view/draw/LotteryResult.h"
#include "client/view/draw/LotteryView.h"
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

const Goal kGoals[] = {
    {"loyalty_draw", cfg::DRAW_WITH_LOYALTY, 1, [](auto& j) { j.drawOnce("left"); }},
    {"item_draw", cfg::DRAW_WITH_ITEM, 1, [](auto& j) { j.drawOnce("right"); }},
    {"money_tree", cfg::SHAKE_MONEY_TREE, 1, [](auto& j) { j.shakeMoneyTree(); }},
    {"sign_in", cfg::SIGN_IN, 1, [](auto& j) { j.signIn(); }},
    {"vip_gift", cfg::TAKE_VIP_GIFT, 1, [](auto& j) { j.takeVipGift(); }, withVipGiftDue},
    {"board_refresh", cfg::REFRESH_DAILY_BOARD, 1, [](auto& j) { j.refreshBoardForGold(); }},
};

TEST_P(GoalsJourneyTable, TheActionAdvancesEveryGoalThatCountsItOnTheServerAndOnScreen) {
  const Goal& goal = GetParam();
  arrive(players::veteran().with(goal.setUp), goal.deed);
  goal.play(*this);
  expectCountedOnServer(goal.count);
  backToCity();
  if (livenessTypeOf(goal.deed)) expectActivityRowShows(goal.count, goal.name);
}

INSTANTIATE_TEST_SUITE_P(Deeds, GoalsJourneyTable, testing::ValuesIn(kGoals),
                         [](const testing::TestParamInfo<Goal>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace client
