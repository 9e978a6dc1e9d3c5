/*
 * Checks how the client moves between screens: the back stack, the rebuilding of a screen on
 * return, jumps by number and the gates that refuse them. A gate is a SystemOpenConfig row written
 * by gate() and asked through mining() or a jump; a refusal leaves a toast and the current screen
 * as it was. Routes and toasts pile up in navigator and prompts, so tests take them between steps
 * to keep one step's results out of the next.
 */
#include "client/model/scenario/Scenario.h"
#include "config/player.pb.h"
#include "config/quest.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using enum ControllerType;
using testing::ElementsAre;

class NavigationModel : public support::ModelTest {
protected:
  // The type decides what value means: 0 is a player level, 1 a task and 2 a stage. Writing the
  // same feature again replaces its row, which is how tests move a gate.
  void gate(Feature feature, int type, int value) {
    putRow<cfg::SystemOpenConfig>(fmt::format("id: {} type: {} type_value: {} system_desc: '矿场'",
                                              static_cast<int>(feature), type, value));
  }
  Gate mining() { return gameData().checkSystemOpenCondition(Feature::Mining, true); }
};

TEST_F(NavigationModel, EachScreenIsOnTheBackStackOnce) {
  using enum ViewType;
  const auto wayBack = [](std::vector<ViewType> shown) {
    gameData().resetViewType();
    for (const ViewType type : shown) gameData().pushViewType(type);
    std::vector<ViewType> way;
    // popViewType drops the screen on show and returns the one beneath it. Even an empty stack
    // answers home, so one pass is always due and the loop ends there.
    do way.push_back(gameData().popViewType().type);
    while (way.back() != home);
    return way;
  };
  EXPECT_THAT(wayBack({}), ElementsAre(home));
  EXPECT_THAT(wayBack({quest, bag, shop}), ElementsAre(bag, quest, home));
  EXPECT_THAT(wayBack({quest, bag, bag}), ElementsAre(quest, home));
  // Showing bag again cuts the stack back to where it was, dropping shop and mine. In the next
  // case home does the same to everything below it, so shop leads straight back to home.
  EXPECT_THAT(wayBack({quest, bag, shop, mine, bag}), ElementsAre(quest, home));
  EXPECT_THAT(wayBack({quest, bag, home, shop}), ElementsAre(home));
}

TEST_F(NavigationModel, GoingBackRebuildsTheScreenFromItsNewestData) {
  const auto backTo = [](ViewType type, ViewData data) {
    // The type is pushed twice, first without data, so the rebuilt screen has to use the data of
    // the second push. The battle on top is the screen that gotoPreView leaves.
    gameData().pushViewType(type);
    gameData().pushViewType(type, data);
    gameData().pushViewType(ViewType::battle);
    gameData().gotoPreView();
  };
  logIn();
  backTo(ViewType::shop, {static_cast<int>(ShopCurViewType::TeHui)});
  EXPECT_EQ(navigator.take<route::Shop>().value().store, ShopCurViewType::TeHui);
  backTo(ViewType::playstate, {3, true});
  EXPECT_EQ(navigator.take<route::CardDetail>().value().position, 3);
  backTo(ViewType::home, {.flag = true});
  EXPECT_EQ(navigator.take<route::Home>().value().panel, route::Home::Panel::Liveness);
  backTo(ViewType::scenario, {});
  EXPECT_EQ(navigator.take<route::Scenario>().value().stageId, 1010011);

  // The values from 0 to bable must each give exactly one route, and the exchange empties the list
  // for the next round. A view type added after bable is reached only if this bound moves.
  for (int type = 0; type <= static_cast<int>(ViewType::bable); ++type) {
    backTo(ViewType{type}, {});
    EXPECT_EQ(std::exchange(navigator.routes, {}).size(), 1u) << "view type " << type;
  }
}

TEST_F(NavigationModel, AGateOpensWithTheLevelAndIsOpenBeforeTheLogin) {
  gate(Feature::Mining, 0, 18);
  // Before the login there is no level to compare, and the gate lets through what it refuses at
  // level 17 below.
  EXPECT_TRUE(mining());
  logIn("common { level: 17 }");
  EXPECT_FALSE(mining());
  EXPECT_THAT(prompts.takeToasts(), ElementsAre("矿场将在主公18级开启"));
  EXPECT_TRUE(gameData().checkSystemOpenCondition(999, true));

  settings().ALL_SYSTEM_OPEN = true;
  // The setting opens the gate, but the reason is still filled in, so callers must go by the
  // gate's truth and not by an empty reason.
  EXPECT_TRUE(mining() && !mining().reason.empty());
  settings().ALL_SYSTEM_OPEN = false;
  // The bound is inclusive: 18 opens a gate set to 18. The empty toast list then shows that none
  // of the open answers since the refusal left a message.
  sync("common {" + common("level: 18") + "}");
  EXPECT_TRUE(mining());
  EXPECT_TRUE(prompts.toasts.empty());
}

TEST_F(NavigationModel, AGateCanWaitForATaskOrAStage) {
  putRow<cfg::TaskConfig>("task_id: 10101 task_type: 1");
  putRow<cfg::TaskConfig>("task_id: 10102 task_type: 1 last_task: 10101 name: '初战'");
  logIn(
      "task { main_task { id: 1 config_id: 10102 } } instance { instance { stage: 1010011 result: "
      "STAGE_STAR_2 } }");
  // Task 10102 is running and follows 10101, so 10101 counts as done and 10102 does not. Stage
  // 1010011 has two stars and 1010021 is not passed. Stage 42, which nothing here sets up, does
  // not block, while the unknown type 3 refuses with an empty text.
  const std::tuple<int, int, bool> cases[] = {{1, 10101, true},    {1, 10102, false}, {2, 1010011, true},
                                              {2, 1010021, false}, {2, 42, true},     {3, 0, false}};
  for (const auto& [type, value, isOpen] : cases) {
    gate(Feature::Mining, type, value);
    EXPECT_EQ(mining().isOpen, isOpen) << type << " " << value;
  }
  EXPECT_THAT(
      prompts.toasts,
      ElementsAre("完成任务「初战」后开启矿场",
                  testing::HasSubstr(Scenario::Instance().getStageById(1010021)->getStageName()), ""));
}

TEST_F(NavigationModel, JumpsStopAtTheirGates) {
  struct Jump {
    int type;
    ControllerType target;
    int feature = 0;
  };
  // A row gives the jump type, the screen it ends on and the feature whose gate can stop it, with
  // 0 for none.
  constexpr Jump kJumps[] = {{-1, SHOP_CONTROLLER, 15},
                             {1, SCENARIO_CONTROLLER},
                             {2, HOME_CONTROLLER},
                             {3, BAG_CONTROLLER},
                             {4, EXPEDITION_CONTROLLER, 4},
                             {5, LOTTERY_CONTROLLER},
                             {6, SHOP_CONTROLLER, 15},
                             {7, MINING_CONTROLLER, 3},
                             {8, SHOP_CONTROLLER, 13},
                             {9, ACTIVITY_CONTROLLER},
                             {10, SHOP_CONTROLLER, 14},
                             {11, QUEST_CONTROLLER},
                             {12, FRIEND_CONTROLLER, 11},
                             {13, SHOP_CONTROLLER},
                             {14, PLAY_STATES_CONTROLLER},
                             {15, QUEST_CONTROLLER},
                             {16, ACTIVITY_CONTROLLER, 5},
                             {17, ACTIVITY_CONTROLLER},
                             {18, PVP_RANK_MATCH_CONTROLLER, 41},
                             {19, CARD_SOUL_CONTROLLER, 27},
                             {20, TALENT_CONTROLLER, 20},
                             {21, ACTIVITY_CONTROLLER},
                             {22, HOME_CONTROLLER}};
  logIn();
  for (const auto& [type, target, feature] : kJumps) {
    SCOPED_TRACE(type);
    navigator.current = HOME_CONTROLLER;
    // Several jumps share a feature, so a row left from an earlier round could decide a later one.
    clearTable<cfg::SystemOpenConfig>();
    if (feature != 0) {
      // The player logged in at level 50, so 51 refuses the jump and 50, written further down,
      // lets it pass.
      gate(Feature{feature}, 0, 51);
      gameData().gotoViewByJumpType(type);
      EXPECT_EQ(navigator.current, HOME_CONTROLLER);
      EXPECT_EQ(prompts.takeToasts().size(), 1u);
      gate(Feature{feature}, 0, 50);
    }
    gameData().gotoViewByJumpType(type, -1);
    EXPECT_EQ(navigator.current, target);
  }
}

TEST_F(NavigationModel, AHallThatRefusesItsTabLeavesTheScreenBeforeCurrent) {
  navigator.refuses = true;
  // These jumps lead to the activity screen and have no gate in the table above, so here only the
  // navigator's refusal can hold them back.
  for (const int jump : {9, 17, 21}) {
    navigator.current = HOME_CONTROLLER;
    gameData().gotoViewByJumpType(jump);
    EXPECT_EQ(navigator.current, HOME_CONTROLLER) << jump;
  }
}

TEST_F(NavigationModel, LackOfGoldOffersARechargeOnceThatIsOpen) {
  logIn();
  gate(Feature::Recharge, 0, 51);
  gameData().notifyForPoorMoney();
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("not enough money")));

  gate(Feature::Recharge, 0, 50);
  gameData().notifyForPoorMoney();
  prompts.questions.at(0).onConfirm();
  EXPECT_EQ(navigator.take<route::Shop>().value().store, ShopCurViewType::PAY);
}

}  // namespace
}  // namespace client
