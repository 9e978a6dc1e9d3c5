/*
 * Plays a framed screen to check how its canvas is measured, how tabs and the back key report to
 * it, and how help lies over it. start() must run before screen(), which dereferences the scene's
 * current view as a BareScreen. Taps and calls go in; the results are read from BareScreen's
 * counters, the menu's items and world bounds.
 */
#include "FrameJourney.h"
#include "client/view/component/frames/HelpView.h"
#include "client/view/component/frames/TabControlEx.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/notice/NoticeView.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"

namespace client {
namespace {

using engine::make;
using engine::Size;
using engine::Vec2;
using testing::ElementsAre;

// Rows of the gallery.
constexpr int kLongHelp = 901;
constexpr int kShortHelp = 902;

// Numbers the pictures from 1, so tabs(2) ends with "#gallery_chapter2.png" and its lit twin
// "#gallery_chapter2_on.png".
std::vector<TabItem> tabs(int count) {
  std::vector<TabItem> items;
  for (int i = 1; i <= count; ++i) {
    const std::string stem = "#gallery_chapter" + std::to_string(i);
    items.push_back({stem + ".png", stem + "_on.png"});
  }
  return items;
}

// Asks each item whether it is lit instead of trusting one remembered index, so two lit tabs, or
// none, show up in the result. The keys count from 1.
std::vector<int> litTabs(const TabMenu& menu) {
  std::vector<int> lit;
  for (const auto& [tab, item] : menu.getMenuItems()) {
    if (item->getSelected()) lit.push_back(tab);
  }
  return lit;
}

TEST_F(FrameworkJourney, TheFramedScreenFillsEveryScreenShape) {
  for (const Size window : {Size(640, 960), Size(640, 1136), Size(720, 960)}) {
    // The window is set before start() launches the game, so each shape gets a launch of its own.
    game.window = window;
    start();
    const std::string name = fmt::format("framework/framed-{}x{}", window.width, window.height);
    screen().setTitleTextureName("no such picture");
    screen().setTitleTextureName("gallery_eave_title.png");
    screen().setMenuArray(tabs(4));
    screen().setMenuItemTip(4, true);
    screen().getTabMenu().setNewTipImgVisible(2, true);
    screen().setEmptyImgVisible(true);
    game.picture(name);

    // The canvas stands on the ticker's strip, which runs above the bottom menu, so that a passing notice
    // hides nothing of it.
    const NoticeView& ticker = runningScene().getNoticeView();
    const float stripTop = ticker.position().y + ticker.stripHeight();
    // Guards the checks below: if the strip did not rise above the bottom menu, standing on either
    // would look the same.
    ASSERT_GT(stripTop, runningScene().getBottomContentSize().height);
    const engine::Rect canvas = screen().getListContainer().worldBounds();
    EXPECT_EQ(canvas.size(), screen().getCanvasContentSize());
    EXPECT_FLOAT_EQ(canvas.y, stripTop);
    EXPECT_FLOAT_EQ(canvas.maxY(), screen().getEaveBottomPositionY());

    screen().setTabControlEnabled(false);
    // The canvas keeps its foot and grows upward by the height of the tab menu, so the eave's
    // bottom edge moves up when the tabs go. The bounds measured with tabs must therefore be taken
    // before they are switched off.
    EXPECT_FLOAT_EQ(screen().getCanvasContentSize().height,
                    canvas.height + screen().getTabMenu().getContentSize().height);
    EXPECT_FLOAT_EQ(screen().getListContainer().worldBounds().y, stripTop);
    game.picture(name + "-no-tabs");

    // A screen that needs the room gives it back to the strip.
    screen().setClearOfTicker(false);
    const engine::Rect lowered = screen().getListContainer().worldBounds();
    // The foot drops to the bottom menu while the top edge stays under the eave, so the room
    // gained is all at the bottom.
    EXPECT_FLOAT_EQ(lowered.y, runningScene().getBottomContentSize().height);
    EXPECT_FLOAT_EQ(lowered.maxY(), screen().getEaveBottomPositionY());
    EXPECT_EQ(lowered.size(), screen().getCanvasContentSize());
    screen().setClearOfTicker(true);
  }
}

TEST_F(FrameworkJourney, TheBackKeyActsAsTheBackButtonExceptInABattle) {
  start();
  game.tap("btnBack");
  game.back();
  // Just the controller type changes here; the same BareScreen stays up, so a third count would
  // mean that the key got through. The button and the first key press make the two.
  navigator().setCurrentControllerType(ControllerType::BATTLE_CONTROLLER);
  game.back();
  EXPECT_EQ(screen().backs, 2);
}

TEST_F(FrameworkJourney, ATabSwitchesOnlyWhenItsScreenAgrees) {
  start();
  TabMenu& menu = screen().getTabMenu();
  screen().setMenuArray(tabs(4));
  // BareScreen compares the index it is asked about, which counts from 0, so 2 refuses the node
  // named "tab3".
  screen().refused = 2;
  for (const char* tab : {"tab1", "tab2", "tab3", "tab3"}) game.tap(tab);
  // tab1 is lit from the start and asks nothing. tab2 asks with 1 and is granted; tab3 asks with 2
  // and is refused, both times, because a refused tab never became the lit one. The lit key 2 is
  // therefore tab2.
  EXPECT_THAT(screen().asked, ElementsAre(1, 2, 2));
  EXPECT_THAT(litTabs(menu), ElementsAre(2));

  // A drag that begins on a tab and leaves it is no tap, so the selection must hold.
  game.drag(game.node("tab4"), {0, -200});
  EXPECT_THAT(litTabs(menu), ElementsAre(2));
  // Setting a new array keeps the chosen tab if it still exists, and three tabs call for no scroll
  // arrows.
  screen().setMenuArray(tabs(3));
  EXPECT_THAT(litTabs(menu), ElementsAre(2));
  EXPECT_FALSE(game.shows("spriteLeft") || game.shows("spriteRight"));
}

TEST_F(FrameworkJourney, ALongTabMenuScrollsAndRemembersItsBadges) {
  start();
  TabMenu& menu = screen().getTabMenu();
  screen().setTitleTextureName("#gallery_eave_title.png");
  screen().setMenuArray(tabs(8));
  // Tab 5 must have no item yet, or the badge set next would go straight onto a node and prove
  // nothing about being remembered.
  ASSERT_FALSE(menu.getItemByIndex(5));
  menu.setTipImgVisible(5, true);
  EXPECT_FALSE(game.shows("spriteLeft"));

  menu.setItemSelectedByIndex(6);
  // Selecting tab 6 scrolls the row left, which makes the offset negative and creates the item of
  // tab 5 with its badge. Tabs are now hidden on both sides, hence both arrows.
  EXPECT_EQ(menu.getContentOffsetX(), -270);
  EXPECT_THAT(litTabs(menu), ElementsAre(6));
  EXPECT_TRUE(menu.getItemByIndex(5)->getTipImg()->isVisible());
  EXPECT_TRUE(game.shows("spriteLeft") && game.shows("spriteRight"));
  // A selection made by code does not ask the delegate; a tap does.
  EXPECT_TRUE(screen().asked.empty());

  menu.setIsScrollLock(true);
  // Without the lock, a drag to the right would bring the offset back towards 0. The second that
  // follows leaves time for any glide to show.
  game.drag(*menu.getTableView(), {150, 0});
  game.advance(1);
  EXPECT_EQ(menu.getContentOffsetX(), -270);

  auto* panelMenu = screen().getNodeContainer().add<TabControlEx>(Size(604, 74));
  panelMenu->setPosition(18, 500);
  panelMenu->setDelegate(&screen());
  panelMenu->setMenuArray(tabs(5));
  game.tap(*panelMenu->getItemByIndex(2));
  // Both menus report to the same screen. Nothing had been asked before, so the single 1 comes
  // from the second tab of the panel's menu.
  EXPECT_THAT(screen().asked, ElementsAre(1));
  game.picture("framework/tab-menus");
}

TEST_F(FrameworkJourney, HelpCoversTheScreenUntilATap) {
  start();
  auto* help = runningScene().addChildView(make<HelpView>());
  help->addHelpBox(kLongHelp);
  help->addHelpBox(kLongHelp, {0, -200}, true);
  help->addHelpItem(kShortHelp, &game.node("bottomEntry2"), {53, 110}, ArrowDir::CenterDown);
  help->addHelpBox(-1);
  help->addHelpItem(kShortHelp, nullptr);
  // Five calls leave four children, so an add can come to nothing and a caller must not count on a
  // box for each call.
  EXPECT_EQ(help->children().size(), 4u);
  game.picture("framework/help");

  auto& text = *game.find<engine::ScrollView>();
  const Vec2 home = game.node("btnHome").worldBounds().center();
  game.drag(text, {0, 40});
  // A shift of 11 along one axis is a drag and leaves the help open, while (10, 10) still counts
  // as a tap, although it is about 14 long. The tolerance is thus 10 on each axis, not a distance.
  game.drag(home, home + Vec2(11, 0));
  ASSERT_TRUE(game.find<HelpView>());
  game.drag(home, home + Vec2(10, 10));
  EXPECT_FALSE(game.find<HelpView>());
  // The closing tap lands on the home button's place, yet the Bag stays: the help keeps the touch
  // for itself.
  EXPECT_TRUE(navigator().isOn(ControllerType::BAG_CONTROLLER));
}

TEST_F(FrameworkJourney, ABubbleStandsClearOfWhatItPointsAt) {
  game.window = {720, 960};
  start();
  using enum ArrowDir;
  const std::pair<ArrowDir, Vec2> bubbles[] = {{LeftUp, {90, 940}},       {RightUp, {630, 940}},
                                               {CenterUp, {180, 780}},    {CenterDown, {540, 620}},
                                               {LeftDown, {90, 440}},     {RightDown, {630, 440}},
                                               {LeftLeftUp, {12, 360}},   {RightRightUp, {708, 360}},
                                               {LeftLeftDown, {12, 170}}, {RightRightDown, {708, 170}}};
  auto* help = runningScene().addChildView(make<HelpView>());
  for (const auto& [direction, point] : bubbles) {
    auto* dot = screen().add<engine::Sprite>("#red_dot.png");
    dot->setPosition(point);
    help->addHelpItem(kShortHelp, dot, {}, direction);
    // The last child is the bubble just added. The point serves both as the dot's position in the
    // screen and as a world point, which agree while the screen sits at the world's origin.
    EXPECT_FALSE(help->children().back()->worldBounds().contains(point));
  }
  game.picture("framework/help-bubbles");
}

}  // namespace
}  // namespace client
