/*
 * Checks which tabs the activity hall shows, in what order and at which position. The strip
 * depends on the activities that run, so the tests log in and then switch off each configured run,
 * which leaves the standing tabs.
 */
#include "client/model/activity/HallTabs.h"

#include <vector>

#include "config/activity.pb.h"
#include "config/player.pb.h"
#include "protocol/activity.pb.h"
#include "schema/AllConfig.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using enum ActMenu;

std::vector<ActMenu> menus() {
  std::vector<ActMenu> menus;
  for (const HallTab& tab : getMenusArray()) menus.push_back(tab.menu);
  return menus;
}

class HallTabsModel : public support::ModelTest {
protected:
  // The server says that no activity runs.
  void closeEveryActivity() {
    proto::ActivityStateS2C state;
    // A run is named by its activity id and its index together. Both are copied from the row, or a
    // second run of the same activity would stay open.
    for (const auto& row : schema::AllConfig::activity()) {
      auto& run = *state.add_activity();
      run.set_type(row.activity_id());
      run.set_index(row.act_same_index());
      run.set_state(0);
    }
    receive(state);
  }
};

TEST_F(HallTabsModel, WithoutEventsTheStripShowsTheStandingTabsInOrder) {
  logIn();
  closeEveryActivity();
  EXPECT_THAT(menus(), ElementsAre(ARMY, MONEY_TREE, VIP_SIGNIN, GROW_PLAN, DAILY_SIGNIN, LEVELUP_BONUS,
                                   VIP_PRIVILEGE, BOSS, ARENA));
  // Positions count from 1. A tab that is not shown gives 1 as well, so the result alone does not
  // tell it from the first tab.
  EXPECT_EQ(getArrayIndexByMenuId(BOSS), 8);
  EXPECT_EQ(getArrayIndexByMenuId(ARMY), 1);
  EXPECT_EQ(getArrayIndexByMenuId(REBATE_ONE), 1) << "a tab that is not shown";
  EXPECT_EQ(getMenusArray().front().picture, "#act_bn_1.png");
}

TEST_F(HallTabsModel, AJapaneseBuildLeavesOutTheVipGrowthAndRebateTabs) {
  // The language row has to be in place before restart(), and the login comes after it. Of the
  // nine standing tabs three go: VIP_SIGNIN, GROW_PLAN and VIP_PRIVILEGE.
  putRow<cfg::CharacterInitDataConfig>("id: 24 data: 3");
  restart();
  logIn();
  closeEveryActivity();
  EXPECT_THAT(menus(), ElementsAre(ARMY, MONEY_TREE, DAILY_SIGNIN, LEVELUP_BONUS, BOSS, ARENA));
}

}  // namespace
}  // namespace client
