#include "FrameworkJourney.h"
#include "client/model/friend/FriendData.h"
#include "client/model/hub/OnlineBonus.h"
#include "client/view/component/controls/RewardStrip.h"
#include "client/view/component/popup/BonusPopup.h"
#include "client/view/component/popup/FilterPopup.h"
#include "client/view/component/popup/InputPopup.h"
#include "client/view/component/popup/PopModule.h"
#include "client/view/component/popup/RewardPopup.h"
#include "engine/text/Label.h"
#include "engine/widget/TableView.h"
#include "protocol/home.pb.h"
#include "standin/player/Player.h"

namespace {

using namespace client;
using namespace engine;
using testing::ElementsAre;

// Repeats the five kinds in turn until there are enough: nine rewards are the five kinds followed
// by the first four again, so index 5 holds the same item as index 0. A count of 0 gives an empty
// list.
GainedItems someRewards(size_t count) {
  const GainedItems kinds = {{kRewardItem, 20801002, {}, 3},
                             {kRewardCoin, 0, {}, 25000},
                             {kRewardEquipment, 31000110, {}, 1},
                             {kRewardMoney, 0, {}, 50},
                             {kRewardItem, 20901001, {}, 2}};
  GainedItems rewards;
  for (size_t i = 0; i < count; ++i) rewards.push_back(kinds[i % kinds.size()]);
  return rewards;
}

TEST_F(FrameworkJourney, APopupBlocksWhatIsUnderItAndClosesOnATapBesideIt) {
  int confirmed = 0;
  const auto ask = [&]() -> PopupView& {
    return open(PopupView::createTextPopup("确定要出售这些武将吗？", {this, [&] { ++confirmed; }}));
  };

  ask();
  game.picture("framework/popup-text");
  // One drag starts on the popup and ends beside it, the other runs the opposite way. Neither may
  // close it: the touch has to begin and end outside.
  game.drag(screenCenter(), kBeside);
  game.drag(kBeside, screenCenter());
  EXPECT_TRUE(game.shows("TextPopup"));
  game.tapAt(kBeside);
  EXPECT_FALSE(game.shows("TextPopup"));

  ask().setTouchCloseEnable(false);
  // With closing by touch turned off, this tap changes nothing. The next line proves it, since it
  // still needs the popup's button.
  game.tapAt(kBeside);
  game.tap("rightMenuItem");
  EXPECT_EQ(confirmed, 0);
  ask();
  game.tap("leftMenuItem");
  EXPECT_EQ(confirmed, 1);
  // Even the tap that closed the first popup was used up by it and did not fall through to the
  // screen.
  EXPECT_EQ(tapsBelow, 0);

  // The same point as before, now with no popup open: this time the screen gets the tap.
  game.tapAt(kBeside);
  EXPECT_EQ(tapsBelow, 1);
}

TEST_F(FrameworkJourney, ATextPopupGrowsWithItsTextButStaysOnTheScreen) {
  // Opens a popup with the sentence repeated, checks that the text fits its label and returns the
  // board's bounds. The bounds are copied before the closing tap, because the board goes away with
  // the popup.
  const auto boardFor = [&](int sentences, const std::string& picture) {
    std::string text;
    for (int i = 0; i < sentences; ++i) text += "滚滚长江东逝水，浪花淘尽英雄。";
    // The last argument asks for a single button, which is why the right one must be missing
    // below.
    open(PopupView::createTextPopup(text, {}, true));
    game.picture("framework/" + picture);
    const Rect board = game.node("pop_bg3").worldBounds();
    const Label& label = game.node<Label>("lable_pop3_content");
    EXPECT_LE(label.getTextSize().height, label.size().height) << picture;
    EXPECT_FALSE(game.shows("rightMenuItem"));
    game.tap("leftMenuItem");
    return board;
  };

  // One sentence gives the height of the design, against which nine must be taller. Sixty
  // sentences, about 900 characters, must still leave the board's top edge below that of the
  // screen.
  const float designed = boardFor(1, "popup-text-one-button").height;
  EXPECT_GT(boardFor(9, "popup-text-long").height, designed);
  EXPECT_LT(boardFor(60, "popup-text-huge").maxY(), screenSize().height);
}

TEST_F(FrameworkJourney, ATextPopupTakesItsCallersButtons) {
  std::string chosen;
  const PopupView::TextOptions options{.text = "武将背包已满，是否整理？",
                                       .leftCallBack = {this, [&] { chosen += 'L'; }},
                                       .rightCallBack = {this, [&] { chosen += 'R'; }},
                                       .leftNorBtn = "button-nor-zhengli.png",
                                       .leftSelBtn = "button-sel-zhengli.png",
                                       .rightNorBtn = "#chushou.png",  // Half a pair changes nothing.
                                       .btnCloseVisible = true};
  // The third button is the close button. It closes the popup like the others but runs neither
  // callback, so the letters collected stop at LR.
  for (const char* button : {"leftMenuItem", "rightMenuItem", "menu33"}) {
    open(PopupView::createTextPopupWithPath(options));
    game.picture("framework/popup-text-buttons");
    EXPECT_EQ(game.textOf("rightMenuItem"), "取消");
    game.tap(button);
    EXPECT_FALSE(game.shows("TextPopup"));
  }
  EXPECT_EQ(chosen, "LR");

  open(PopupView::createTaskPopup("讨伐黄巾", 20, {}));
  game.picture("framework/popup-task");
}

TEST_F(FrameworkJourney, TheNumberChooserKeepsToItsBounds) {
  // Lies outside every range used here, even once the minimum is 0, so a callback that never ran
  // cannot pass for a choice.
  int chosen = -1;
  // The price is 25 apiece and the largest number is 20.
  InputPopup& popup = open(PopupView::createInputPopup(PopupType::INPUT_NUMBER_BUY, "肉包子", 25, 20,
                                                       {this, [&](int number) { chosen = number; }},
                                                       PopupView::PriceIcon::Money));
  const auto number = [&] { return game.textOf("label_pop1_buy_num"); };
  // The chooser starts at its minimum of 1, so going down changes nothing.
  game.tap("decreseCallback");
  EXPECT_EQ(number(), "1");
  game.tap("increseCallback");
  game.tap("increseCallback");
  // Two steps up from 1 make 3, and 3 times 25 is 75.
  EXPECT_EQ(game.textOf("label_desc2"), "75");
  game.picture("framework/popup-buy");
  game.tap("maxCallback");
  // Already at the maximum of 20, so this step up is ignored.
  game.tap("increseCallback");
  EXPECT_EQ(number(), "20");

  // Typed text is brought into range as well: 12.5 is rounded to 13, 0 is raised to the minimum of
  // 1, 999999 is cut to 20, and characters that are not digits drop out of the last one.
  for (const auto& [typed, taken] :
       {std::pair{"12.5", "13"}, {"0", "1"}, {"999999", "20"}, {"1.2.3", "1"}, {"七x7", "7"}}) {
    game.fill("sprite_input", typed);
    EXPECT_EQ(number(), taken) << typed;
  }

  // With the minimum lowered to 0, the first step down from 1 reaches 0 and the second stays
  // there.
  popup.setInputMinVal(0);
  game.fill("sprite_input", "1");
  game.tap("decreseCallback");
  game.tap("decreseCallback");
  EXPECT_EQ(number(), "0");

  game.tap("sprite_input");
  game.type("4");  // The button takes what was typed, without Enter.
  game.tap("menu_pop1");
  EXPECT_EQ(chosen, 4);
  EXPECT_FALSE(game.shows("InputPopup"));
}

TEST_F(FrameworkJourney, OnlyChoosersWithAPriceShowATotal) {
  for (const auto& [kind, name, hasTotal] : {std::tuple{PopupType::INPUT_NUMBER_SALE, "sale", true},
                                             {PopupType::INPUT_NUMBER_USE, "use", false},
                                             {PopupType::INPUT_NUMBER_MERGE, "merge", true},
                                             {PopupType::INPUT_NUMBER_EXCHANGE, "exchange", false}}) {
    // Every kind gets the same price and limit, so whether a total appears depends on the kind
    // alone.
    open(PopupView::createInputPopup(kind, "青龙偃月刀碎片", 1200, 9, {}, PopupView::PriceIcon::Coin));
    game.picture(std::string("framework/popup-") + name);
    EXPECT_EQ(game.shows("label_desc2"), hasTotal) << name;
    game.tap("closeButton");
  }
}

TEST_F(FrameworkJourney, RewardsScrollAndExplainThemselves) {
  open(PopupView::createRewardPopup(someRewards(3)));
  game.picture("framework/popup-reward");
  // The arrow appears only when there is more to scroll to: three rewards fit, nine do not.
  EXPECT_FALSE(game.shows("sprite2_arrow"));
  game.tap("confirmMenu");

  open(PopupView::createRewardPopup(someRewards(9)));
  EXPECT_TRUE(game.shows("sprite2_arrow"));
  auto& list = game.node<TableView>("rewards");
  // A cell exists only while its row is near the view, and cellAt gives null otherwise. Waiting
  // for index 8 therefore means the last of the nine rewards has come in.
  game.scrollUntil(list, [&] { return list.cellAt(8) != nullptr; });
  // The list has to come to rest first, or the cell would move away from the point worked out for
  // the tap.
  game.advance(1);
  // Index 5 is the first kind again, 5 modulo 5 being 0, so the tip must name that item.
  game.tapAt(list.cellAt(5)->worldBounds().center());
  game.advance(kGrowing);
  game.picture("framework/popup-reward-tip");
  EXPECT_TRUE(game.showsText("肉包子"));
}

TEST_F(FrameworkJourney, TheOnlineGiftCountsDownAndReportsOnce) {
  const auto& gifts = OnlineBonus::Instance().getOnlineBonusArray();
  // Sets how many gifts were taken and how long the player has been online. The current stretch
  // starts at the server's present time, so that seconds alone decides what is left of the
  // countdown.
  const auto setOnline = [&](int taken, int64_t seconds) {
    game.editPlayer([&](standin::Player& player) {
      auto& state = *player.daily().mutable_online_reward_state();
      state.set_received_times(taken);
      state.set_current_reward_start_time(game.server.now());
      state.set_online_time(seconds);
    });
  };
  std::vector<bool> reports;
  const auto offer = [&] {
    open(PopupView::createBonusPopup(gifts[0].bonus,
                                     {this, [&](bool isFetched) { reports.push_back(isFetched); }}));
  };

  // With as many gifts taken as there are, nothing is left to fetch and the button stays off. The
  // tap beside the popup then makes the first report, false.
  setOnline(static_cast<int>(gifts.size()), 0);
  offer();
  EXPECT_FALSE(isEnabled("bn_startReward"));
  game.tapAt(kBeside);

  // Leaves 30 seconds to go. The label may be a second off either way, since time passes while the
  // popup opens.
  setOnline(0, gifts[0].time - 30);
  offer();
  game.picture("framework/popup-bonus");
  EXPECT_THAT(game.textOf("label_time"), testing::AnyOf("00:30", "00:29", "00:31"));
  // Some 2 seconds remain after this wait, so the button must still be off; the 4 seconds that
  // follow take the countdown past zero.
  game.advance(27);
  EXPECT_FALSE(isEnabled("bn_startReward"));
  game.advance(4);
  game.tap("bn_startReward");
  // One report for each popup: false for the one closed without a gift, true for the one fetched.
  EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(FrameworkJourney, TheFilterGivesTheOneChoiceThatIsTicked) {
  // Ticking 3 twice takes the tick away again and leaves no choice. In the other two cases the
  // second tick replaces the first.
  for (const auto& [first, second, expected] :
       {std::tuple{3, 3, FilterPopup::kNoChoice}, {1, 6, 6}, {2, 5, 5}}) {
    int chosen = 0;
    FilterPopup& popup = open(PopupView::createFilterPopup({this, [&](int choice) { chosen = choice; }}));
    EXPECT_FALSE(game.shows("node4_expFilter"));
    // This choice starts hidden and is the caller's to reveal, so the test shows it only for the
    // pass that is going to tap it.
    popup.node4_expFilter().setVisible(second == FilterPopup::kExpCards);
    game.advance(0.1);
    for (const int choice : {first, second}) {
      game.tap(choice == FilterPopup::kExpCards ? "node4_expFilter"
                                                : "pop4Callback" + std::to_string(choice));
    }
    // The first tick is gone in every case, either undone by its own second tap or moved to the
    // other choice.
    EXPECT_FALSE(game.shows("pop4Selected" + std::to_string(first)));
    game.picture(second == FilterPopup::kExpCards ? "framework/popup-filter-exp" : "framework/popup-filter");
    game.tap("pop4Confirm");
    EXPECT_EQ(chosen, expected);
  }
}

TEST_F(FrameworkJourney, TheRankingShowsTenPlayersAndOnesOwnDamage) {
  std::vector<PopupView::RankRow> rows;
  // Twelve rows, two more than the list shows, with damage that falls by place: the second gets
  // 9876543 / 2, or 4938271.
  for (int place = 1; place <= 12; ++place)
    rows.push_back({"江东猛虎" + std::to_string(place), 9876543 / place});
  const PopupView::RankRow own{"常山小将", 48200};

  open(PopupView::createRankListPopup(rows, own));
  game.picture("framework/popup-ranking");
  EXPECT_TRUE(game.showsText("江东猛虎10"));
  EXPECT_FALSE(game.showsText("江东猛虎11"));
  // One's own damage stands in an eleventh row, after the ten places.
  EXPECT_EQ(game.textOf("label6_hurt11"), "48200");
  game.tap("closeButton");

  // Without a ranking one's own row stays away too.
  open(PopupView::createRankListPopup({}, own));
  EXPECT_FALSE(game.showsText("48200"));
}

TEST_F(FrameworkJourney, AShiftMustBeChosenBeforeItIsConfirmed) {
  int seconds = 0;
  open(PopupView::createWorkTimePopup({this, [&](int chosen) { seconds = chosen; }}));
  game.tap("shift2");
  // The second tap on the same shift takes the choice back, so the confirming button is off again.
  game.tap("shift2");
  EXPECT_FALSE(isEnabled("menu_Ok7"));
  game.tap("shift3");
  game.picture("framework/popup-work-time");
  // Read before the confirming tap, which closes the popup and its labels with it. The callback's
  // seconds must match the label: 14400 would read as 4 hours.
  const std::string shown = game.textOf("label7_time3");
  game.tap("menu_Ok7");
  EXPECT_EQ(shown, std::to_string(seconds / 3600) + "小时");
}

TEST_F(FrameworkJourney, APlayersCardSurvivesALevelThatTheTablesLack) {
  proto::QueryPlayerShowResultS2C details;
  details.set_id(100234);
  details.set_nick_name("卧龙先生");
  details.mutable_common()->set_level(28);
  details.mutable_pvpbase()->set_source(1860);
  details.mutable_pvpbase()->set_maxsource(2400);
  details.mutable_pvpbase()->set_rank(3);
  // The cards are given a pointer to this object, so it has to outlive them both.
  FriendData other(details);
  bool isDeleted = false;

  open(PopupView::createFriendInfoPopup(&other, {this, [&] { isDeleted = true; }}));
  game.picture("framework/popup-player");
  EXPECT_NE(game.node<Label>("label8_wallHp").text(), "");
  game.tap("menu82");
  EXPECT_TRUE(isDeleted);

  // A level without a table row must leave the wall's label empty and still let the card open.
  other.setLevel(9999);
  PopupView& card = open(PopupView::createFriendInfoPopup(&other, {}, true));
  EXPECT_EQ(card.find<Label>("label8_wallHp")->text(), "");
  EXPECT_FALSE(game.shows("menu81"));
}

// Its second tab is locked.
class TabbedList : public PopModule {
public:
  TabbedList() : PopModule({615, 650}, kDefaultPriority, true) {}
  // Returning false refuses the tab, and the selection stays where it was.
  bool tabControlOnClick(int index) override { return index != 1; }
};

TEST_F(FrameworkJourney, TheFramedListMakesRoomForItsTabs) {
  TabbedList& list = open(make<TabbedList>());
  // The frame takes 46 points of the width and 92 of the height from the 615 by 650 given.
  EXPECT_EQ(list.getCanvasContentSize(), Size(569, 558));
  list.setTitleWithSprite(make<Sprite>("#common_tishi.png"));
  // A text title replaces the sprite title set just before; the two do not stand together.
  list.setTitleWithString("军团日志");
  EXPECT_EQ(list.getTitleWithSprite(), nullptr);

  list.setMenuArray(std::vector<TabItem>(3, {"#tab_off.png", "#tab_on.png"}));
  // The row of tabs costs the canvas 78 points of height, from 558 down to 480.
  EXPECT_EQ(list.getCanvasContentSize(), Size(569, 480));
  game.advance(0.1);
  game.picture("framework/popup-framed-list");
  game.tapAt(list.getTabMenu()->getTableView()->cellAt(2)->worldBounds().center());
  // The tap on the locked tab comes second, so that a selection still at 2 shows it was refused.
  game.tapAt(list.getTabMenu()->getTableView()->cellAt(1)->worldBounds().center());
  EXPECT_EQ(list.getTabMenu()->getSelectedIndex(), 2);
  list.setMenuArray({});
  EXPECT_FALSE(list.getTabMenu()->isVisible());

  // This touch neither closes the list, whose close button is needed next, nor reaches the screen.
  game.tapAt(kBeside);
  game.tap("closeBtn");
  EXPECT_FALSE(game.shows("PopModule"));
  EXPECT_EQ(tapsBelow, 0);
}

}  // namespace
