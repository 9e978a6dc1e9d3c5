/*
 * Checks the jump from an activity to its screen, and the test for free space before rewards are
 * taken. Both answer with a bool and tell the player the reason through toasts or questions, so
 * each result is read together with what the prompts and the navigator recorded.
 */
#include "client/framework/Localization.h"
#include "client/model/Routes.h"
#include "client/model/activity/ActivityIds.h"
#include "client/model/activity/ActivityJumps.h"
#include "client/model/player/Player.h"
#include "config/item.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using ActivityJumpModel = support::ModelTest;

TEST_F(ActivityJumpModel, AJumpFailsOnlyAtAGateOrWithoutAScreen) {
  logIn("common { level: 2 }");
  EXPECT_FALSE(gotoViewByActId(ACI_ID_MID_AUTUMN));
  EXPECT_FALSE(gotoViewByActId(ACI_ID_MARKET_REFRESH_TIMES));
  // Two jumps failed, but just one of them gave a toast.
  EXPECT_EQ(prompts.takeToasts().size(), 1u);
  // True does not mean that a screen opened: this jump reports success, shows a toast and leaves
  // no route.
  EXPECT_TRUE(gotoViewByActId(ACI_ID_BATTLE_SPIRITE_DISCOUNT));
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr("elite not open")));
  EXPECT_TRUE(navigator.routes.empty());

  EXPECT_TRUE(gotoViewByActId(ACT_ID_QUICK_MONEY));
  EXPECT_EQ(navigator.take<route::Activity>().value().menu, ActMenu::QUICK_MONEY);
  // A navigator that refuses the route does not change the result either.
  navigator.refuses = true;
  EXPECT_TRUE(gotoViewByActId(ACT_ID_BIG_WHEEL));
}

TEST_F(ActivityJumpModel, AFullBagComesBeforeAFullBankAndChipsNeedNoRoom) {
  putRow<cfg::ItemConfig>("id: 29000001 item_type: 3");
  putRow<cfg::ItemConfig>("id: 29000002 item_type: 7");
  logIn(
      "common { limit { max_item_bag_size: 0 max_equipment_bag_size: 0 max_backup_card_bag_size: 1 } } "
      "talent { talent_bank: 1 talent_point: 99999 }");
  const Reward talent{21, 0, 5};
  // The item of type 3 passes although the item bag has no places, and three cards pass with a
  // card limit of 1: their number is not held against the free places.
  EXPECT_TRUE(checkHasEnoughSpace({{kRewardItem, 29000001, 1}, {kRewardCard, 0, 3}}));
  EXPECT_FALSE(checkHasEnoughSpace({{kRewardItem, 29000002, 1}}));
  EXPECT_FALSE(checkHasEnoughSpace({talent}));
  // The talent points come first in the list, but the question is about the equipment bag.
  EXPECT_FALSE(checkHasEnoughSpace({talent, {kRewardEquipment, 0, 1}}));

  ASSERT_EQ(prompts.questions.size(), 3u);
  EXPECT_EQ(prompts.questions[0].text, _tr("bag is full,clean up?"));
  EXPECT_EQ(prompts.questions[1].text, _tr("not_found_talent_point"));
  prompts.questions[2].onConfirm();
  EXPECT_TRUE(navigator.take<route::CardBag>().value().equipment);
}

}  // namespace
}  // namespace client
