/*
 * Checks the bars that frame the screens: what the top bar shows for each of them, and how the
 * bottom menu leads, marks, scrolls, locks and badges its entries. The bars belong to the running
 * scene and outlast the screen between them, so a journey can hold on to the row while it moves
 * from screen to screen. The entries are named bottomEntry1 onward and do not all fit in the row's
 * window, so those near the end have to be scrolled into view before a tap.
 */
#include "FrameJourney.h"
#include "client/model/expedition/Expedition.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/bars/GameBottomBar.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/frames/TabControlItem.h"
#include "client/view/component/tips/TipPic.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "support/base/FakeSdks.h"

namespace client {
namespace {

using enum ControllerType;
using testing::Contains;
using testing::HasSubstr;

GameBottomBar& bottomBar() { return runningScene().getBottomBlock(); }

TEST_F(FrameworkJourney, TheTopBarShowsWhatTheScreenSpends) {
  start();
  const std::pair<ControllerType, std::string> layouts[] = {
      {BAG_CONTROLLER, "nodeLingPai progressBarSpirit "},
      {SCENARIO_CONTROLLER, "progressBarSpirit "},
      {SHOP_CONTROLLER, "nodeJinNang nodeMinXin "},
      {MINING_CONTROLLER, "nodeLingPai nodeMinXin "},
      {EXPEDITION_CONTROLLER, "nodeLingPai progressBarTalent "},
      {CARD_SOUL_CONTROLLER, "nodeSoul progressBarSpirit "}};
  int number = 0;
  for (const auto& [kind, expected] : layouts) {
    // The type is set before the view is replaced, so that the bar finds the new one when the bare
    // screen goes in.
    navigator().setCurrentControllerType(kind);
    runningScene().replaceView(engine::make<BareScreen>());
    std::string shown;
    for (const std::string name :
         {"nodeLingPai", "nodeJinNang", "nodeSoul", "nodeMinXin", "progressBarSpirit", "progressBarTalent"}) {
      // Names are gathered in the fixed order of the list above, which the expected strings must
      // follow. The check of the whole tree also rules out a node whose parent is hidden.
      if (runningScene().find(name)->isVisibleInTree()) shown += name + " ";
    }
    EXPECT_EQ(shown, expected);
    game.picture("framework/top-bar-" + std::to_string(++number));
  }
  EXPECT_EQ(game.textOf("moneyLable"), std::to_string(player().getMoney()));

  game.tap("btnRecharge");
  ASSERT_TRUE(navigator().isOn(SHOP_CONTROLLER));
  // The address tells one screen from another: a tap on the button while the store is open must
  // not build it anew.
  const auto* store = &screen();
  game.tap("btnRecharge");
  EXPECT_EQ(&screen(), store);
}

TEST_F(FrameworkJourney, TheTopBarsBarsAreEmptyBeforeTheirValuesArrive) {
  game.launch();
  // The player exists but no login has filled it, so a share of a maximum that has not arrived
  // must still come out as 0.
  gameData().getOrCreatePlayer();
  runningScene().replaceView(engine::make<BareScreen>());
  for (const char* bar : {"progressBarSpirit", "progressBarTalent"}) {
    EXPECT_EQ(runningScene().find<ProgressBarView>(bar)->getPercent(), 0);
  }
}

TEST_F(FrameworkJourney, TheBottomMenuLeadsToEveryScreen) {
  start();
  // Kept in the order of the entries, so that kinds[entry - 1] is where each tap must lead.
  const ControllerType kinds[] = {SCENARIO_CONTROLLER, EXPEDITION_CONTROLLER,       ACTIVITY_CONTROLLER,
                                  SHOP_CONTROLLER,     CARD_ILLUSTRATED_CONTROLLER, SYSTEM_CONTROLLER};
  auto& row = game.node<engine::TableView>("bottomRow");
  ASSERT_EQ(row.cellCount(), std::ssize(kinds));
  // The map scrolls in the same direction as the row, so its offset of 0 after the drag shows that
  // the bar kept the gesture to itself.
  auto* map = screen().add<engine::ScrollView>(screen().size(), engine::Direction::Horizontal);
  map->setContainerSize({2000, 960});
  game.drag(row, {-30, 0});
  EXPECT_EQ(map->offset().x, 0);
  // This drag goes further back than the first went forward, and the time after it lets the row
  // settle before the taps.
  game.drag(row, {60, 0});
  game.advance(1);

  for (int entry = 1; entry <= row.cellCount(); ++entry) {
    // From the fifth entry on, the row must be moved before a tap can reach them.
    if (entry == 5) {
      game.drag(row, {-260, 0});
      game.advance(1);
    }
    game.tap("bottomEntry" + std::to_string(entry));
    EXPECT_TRUE(navigator().isOn(kinds[entry - 1])) << entry;
  }
  EXPECT_TRUE(game.shows("spriteLeftArrow"));
  EXPECT_FALSE(game.shows("spriteRightArrow"));
  game.picture("framework/bottom-menu-end");

  game.tap("btnHome");
  ASSERT_TRUE(navigator().isOn(HOME_CONTROLLER));
  const auto* home = &screen();
  game.tap("btnHome");
  EXPECT_EQ(&screen(), home);
}

TEST_F(FrameworkJourney, TheBottomMenuMarksTheScreenThatIsShown) {
  start();
  // Each mark adds its name to one string, so a comparison proves both that the right entry is
  // marked and that no other of those read is.
  const auto marked = [&] {
    std::string names = game.node<engine::Button>("btnHome").isSelected() ? "home " : "";
    for (int entry = 1; entry <= 4; ++entry) {
      const auto& cell = game.node<engine::TableCell>("bottomEntry" + std::to_string(entry));
      if (cell.content<TabControlItem>()->getSelected()) names += std::to_string(entry) + " ";
    }
    return names;
  };
  // The screen that start opens has no entry in the menu, so nothing is marked yet.
  EXPECT_EQ(marked(), "");
  game.tap("bottomEntry1");
  EXPECT_EQ(marked(), "1 ");
  game.picture("framework/bottom-menu-on-campaign");
  game.tap("bottomEntry3");
  EXPECT_EQ(marked(), "3 ");
  game.tap("btnHome");
  EXPECT_EQ(marked(), "home ");
  game.picture("framework/bottom-menu-at-home");
}

TEST_F(FrameworkJourney, TheBottomMenusArrowsTurnTheRow) {
  start();
  auto& row = game.node<engine::TableView>("bottomRow");
  EXPECT_FALSE(game.shows("spriteLeftArrow"));
  game.tap("spriteRightArrow");
  game.advance(1);
  // Offsets run from 0 down to minOffset, so one tap on the arrow must take the row to its far
  // end.
  EXPECT_EQ(row.offset().x, row.minOffset().x);
  EXPECT_TRUE(game.shows("spriteLeftArrow"));
  EXPECT_FALSE(game.shows("spriteRightArrow"));
  game.tap("bottomEntry6");
  EXPECT_TRUE(navigator().isOn(SYSTEM_CONTROLLER));
  game.picture("framework/bottom-menu-on-system");

  game.tap("spriteLeftArrow");
  game.advance(1);
  EXPECT_EQ(row.offset().x, 0);
  // The guide's lock holds against the arrows as against a drag.
  bottomBar().setIsScrollLock(true);
  // Time passes after the call and again after the tap, so that a row which did move would be
  // seen.
  bottomBar().scrollByIndex(1);
  game.advance(1);
  game.tap("spriteRightArrow");
  game.advance(1);
  EXPECT_EQ(row.offset().x, 0);
}

TEST_F(FrameworkJourney, ANewPlayerIsLedToTheCampaignAndKeptFromClosedFeatures) {
  start(players::fresh());
  EXPECT_TRUE(runningScene().find("campaignHint"));
  for (const char* closed : {"bottomEntry2", "bottomEntry4"}) {
    // Gives the toast of the previous tap time to go, so that each closed entry has to bring its
    // own.
    game.advance(3);
    game.tap(closed);
    EXPECT_TRUE(navigator().isOn(BAG_CONTROLLER));
    EXPECT_TRUE(game.shows("Toast"));
  }
  game.picture("framework/bottom-menu-new-player");
  game.tap("bottomEntry1");
  EXPECT_FALSE(runningScene().find("campaignHint"));
}

TEST_F(FrameworkJourney, TheEntriesStandWhereTheGuidePointsAndStayThereWhileLocked) {
  game.window = {720, 960};
  start();
  auto& row = game.node<engine::TableView>("bottomRow");
  bottomBar().setIsScrollLock(true);
  bottomBar().scrollByIndex(1);
  game.drag(row, {-150, 0});
  game.advance(1);

  // The centres are those of a 640 wide screen. The window here is 720 wide and the bar sits in
  // its middle, which adds (720 - 640) / 2 = 40: btnHome is expected at 102.5, give or take 4.
  const std::pair<const char*, float> centres[] = {
      {"btnHome", 62.5}, {"bottomEntry1", 210.5}, {"bottomEntry2", 317.5}, {"bottomEntry3", 420}};
  for (const auto& [name, x] : centres)
    EXPECT_NEAR(game.node(name).worldBounds().center().x, x + 40, 4) << name;
  game.tap("bottomEntry3");
  // Following the entry lifts the lock, so a guide need not do it after the tap.
  EXPECT_FALSE(bottomBar().getIsScrollLock());
}

TEST_F(FrameworkJourney, TheBottomMenuLeavesTheWheelToAListAboveIt) {
  start();
  // At 3000 the content is higher than the canvas, so the list has room to move; if the row took
  // the wheel, the offset would stay at its start.
  auto* list = screen().getListContainer().add<engine::ScrollView>(
      screen().getCanvasContentSize(), engine::Direction::Vertical,
      engine::make<engine::Node>(engine::Size(640, 3000)));
  const float top = list->offset().y;
  game.wheel(*list, -3);
  game.advance(1);
  EXPECT_GT(list->offset().y, top);
}

TEST_F(FrameworkJourney, ANewReportMarksTheExpeditionExceptOnItsOwnScreen) {
  start();
  const auto isMarked = [&] { return game.node("bottomEntry2").find("TipPic")->isVisible(); };
  gameData().getOrCreateExpedition().setHasNewReport(true);
  // The flag is set straight in the model, so the bar is told to read it.
  bottomBar().updateBottomTip();
  EXPECT_TRUE(isMarked());
  game.advance(0.3);
  game.picture("framework/bottom-menu-badges");

  game.tap("bottomEntry2");
  bottomBar().updateBottomTip(2);
  // No entry has the number 99, and the call must pass without effect.
  bottomBar().updateBottomTip(99);
  EXPECT_FALSE(isMarked());
}

TEST_F(FrameworkJourney, OneChannelAddsItsAccountEntries) {
  support::FakePlugin plugin;
  // The channel is set before start, so that the bar is built with the two further entries tapped
  // below.
  game.channels.loginChannel = "kuaifa";
  start();
  bottomBar().scrollByIndex(8);
  game.advance(0.3);
  game.tap("bottomEntry7");
  EXPECT_THAT(game.device.calls, Contains(HasSubstr("kuaifaUserCenter")));

  // Moving to the bag first makes sure that the arrival at home comes from the tap on the entry.
  navigator().go(route::Bag{});
  game.tap("bottomEntry8");
  game.advance(1);
  EXPECT_TRUE(navigator().isOn(HOME_CONTROLLER));
  game.picture("framework/bottom-menu-channel");
  // The entry opens a question on the home screen, and the channel's logout is looked for after
  // the confirmation.
  game.tapText("确定", 0);
  EXPECT_THAT(game.device.calls, Contains(HasSubstr("kuaifaLogout")));
}

}  // namespace
}  // namespace client
