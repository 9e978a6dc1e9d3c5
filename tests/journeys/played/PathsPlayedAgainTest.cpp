#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "client/framework/Localization.h"
#include "client/model/activity/ActMenu.h"
#include "client/model/boss/Boss.h"
#include "client/model/hub/GameData.h"
#include "client/view/activity/CardReplace.h"
#include "client/view/activity_stage/ActivityStagesView.h"
#include "client/view/boss/ActivityBossListItem.h"
#include "client/view/component/card/CardHeadView.h"
#include "client/view/component/popup/MessageBox.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/home/HomeView.h"
#include "client/view/home/PlayerInfoView.h"
#include "client/view/liveness/LivenessView.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "journeys/played/PlayedAgainJourney.h"
#include "protocol/login.pb.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/standin/StandinHost.h"

namespace client {
namespace {

constexpr int kActivitiesEntry = 3;
constexpr int64_t kNoon = support::StandinHost::kStartTime + 2 * base::kHour;

int quitQuestions(const support::Game& game) {
  return static_cast<int>(std::ranges::count(game.texts(), _tr("confirm_quit")));
}

class PathsPlayedAgain : public PlayedAgainJourney {
protected:
  void openHallTab(ActMenu menu) {
    game.tap("bottomEntry" + std::to_string(kActivitiesEntry));
    game.advance(0.5);
    support::tapHallTab(game, menu);
    game.advance(0.5);
  }
  void tapFirstHead() {
    game.tap(game.node<CardHeadView>("pickerHead1").getPortraitNode());
    game.advance(0.6);
  }
  void openEntry(const std::string& name) {
    if (!game.shows(name)) game.scrollUntil(game.node("node_tbview"), [&] { return game.shows(name); });
    game.advance(1);
    game.tap(name);
  }
  // Clear of the column of event buttons at the right edge.
  void tapBuildingInMiddle(const std::string& sprite) {
    const engine::Node& building = *game.node("HomeView").find(sprite);
    for (int drag = 0; drag < 20 && std::abs(building.worldBounds().center().x - 320) > 150; ++drag) {
      game.drag({320, 700}, {building.worldBounds().center().x < 320 ? 350.f : 290.f, 700});
      game.advance(1);
    }
    game.tapAt(building.worldBounds().center());
  }
  void pressBack() {
    game.back();
    game.advance(0.6);
  }
};

// The price of a replacement is gold, and it stands beside gold's own picture, as on the top bar.
TEST_F(PathsPlayedAgain, TheReplacementsPriceStandsBesideGoldsPicture) {
  loginAs(players::veteran());
  openHallTab(ActMenu::CARD_REPLACE);
  ASSERT_NE(game.find<CardReplace>(), nullptr);
  game.tap("slot_src");
  game.advance(0.6);
  tapFirstHead();
  game.tap("slot_dst");
  game.advance(0.6);
  tapFirstHead();
  ASSERT_FALSE(game.textOf("label_cost").empty());
  const auto& price = game.node<engine::Sprite>("sprite_costGold");
  EXPECT_TRUE(price.frame() == engine::SpriteFrame("#icon_money.png")) << "the price is drawn with gold";
  EXPECT_FALSE(price.frame() == engine::SpriteFrame("#icon_coin.png"));
  picture("replace-price-in-gold");
}

// On the city the back key closes what is open over it, the topmost first, as its close button would; only
// with nothing open does it ask whether to quit, and that question stays until it is answered.
TEST_F(PathsPlayedAgain, TheCitysBackKeyClosesTheOpenPopupBeforeItAsksToQuit) {
  loginAs(players::veteran());
  game.tap("menu_liveness");
  game.advance(0.8);
  ASSERT_NE(game.find<LivenessView>(), nullptr);
  picture("city-back-liveness-open");
  pressBack();
  EXPECT_EQ(game.find<LivenessView>(), nullptr) << "the day's activity closes";
  EXPECT_EQ(quitQuestions(game), 0);
  picture("city-back-liveness-closed");

  // The player's own panel lies among the overlays, above the city's own popups.
  game.tap("btnHead");
  game.advance(0.8);
  ASSERT_NE(game.find<PlayerInfoView>(), nullptr);
  pressBack();
  EXPECT_EQ(game.find<PlayerInfoView>(), nullptr);
  EXPECT_EQ(quitQuestions(game), 0);

  pressBack();
  EXPECT_EQ(quitQuestions(game), 1) << "with nothing open, the city asks";
  picture("city-back-quit");
  pressBack();
  EXPECT_EQ(quitQuestions(game), 0) << "the question is put away as a tap beside it puts it away";
  EXPECT_NE(game.find<HomeView>(), nullptr);
  pressBack();
  EXPECT_EQ(quitQuestions(game), 1) << "and asked again";
}

// What a tap beside it ends, or a close button of its own face, the back key ends too: the login's banners,
// which complete the arrival as they close, the top recharger and the first recharge, neither of which has a
// close button.
TEST_F(PathsPlayedAgain, TheCitysBackKeyClosesThePopupsThatHaveNoCloseButtonOfTheUsualFace) {
  game.arriveAs(game.server.createAccount(players::veteran()));
  game.waitFor("ActivityPopList");
  game.advance(1);
  pressBack();
  EXPECT_FALSE(game.shows("ActivityPopList")) << "the banners close";
  EXPECT_TRUE(gameData().getInitSysComplete());
  EXPECT_EQ(quitQuestions(game), 0);

  // The top recharger's popup asks the server for its ranking.
  game.refusesRequestsFromScreens = false;
  const struct {
    const char* popup;
    std::function<void()> open;
  } popups[] = {
      {"RechargeTopView", [this] { tapBuildingInMiddle("sprite_tuhao0"); }},
      {"HomeActFirstCharge", [this] { openEntry("FirstCharge"); }},
  };
  for (const auto& each : popups) {
    each.open();
    game.advance(1);
    ASSERT_TRUE(game.shows(each.popup)) << each.popup;
    picture(std::string("city-back-open-") + each.popup);
    pressBack();
    EXPECT_FALSE(game.shows(each.popup)) << each.popup;
    EXPECT_EQ(quitQuestions(game), 0) << each.popup;
  }
  picture("city-back-all-closed");
}

// The weekly stages have no back button: the back key leads back to where they were entered from.
TEST_F(PathsPlayedAgain, TheBackKeyLeavesTheWeeklyStagesForTheCity) {
  loginAs(players::veteran());
  // The city's hint runs along the bottom for a while after arrival.
  game.advance(8);
  support::tapBuilding(game, "sprite_huodongfuben0");
  game.waitFor("ActivityStagesView", 2);
  game.advance(1.2);
  picture("weekly-stages");
  pressBack();
  game.waitFor("HomeView", 2);
  EXPECT_EQ(game.find<ActivityStagesView>(), nullptr);
  EXPECT_EQ(quitQuestions(game), 0);
  picture("weekly-stages-left");
}

// A dialog that is no modal popup answers the back key on the city too: the stamina dialog of the weekly
// stages, which stays open over the city when the key leaves the stages, closes before the city asks to quit.
TEST_F(PathsPlayedAgain, TheCitysBackKeyClosesADialogLeftOverItFirst) {
  loginAs(players::veteran().with(
      [](standin::Player& tired) { tired.daily().mutable_spirit()->set_current(0); }));
  game.advance(8);
  support::tapBuilding(game, "sprite_huodongfuben0");
  game.waitFor("ActivityStagesView", 2);
  game.advance(1.2);
  game.tap("btnStartBattle");
  game.advance(0.6);
  ASSERT_NE(game.find<MessageBox>(), nullptr);
  pressBack();
  game.waitFor("HomeView", 2);
  ASSERT_NE(game.find<MessageBox>(), nullptr) << "what is open over a screen outlives it";
  picture("city-back-stamina-dialog");
  pressBack();
  EXPECT_EQ(game.find<MessageBox>(), nullptr);
  EXPECT_EQ(quitQuestions(game), 0);
  picture("city-back-stamina-dialog-closed");
}

// The day page's arrow is a hint to swipe: a tap on it turns nothing, a swipe turns the page.
TEST_F(PathsPlayedAgain, TheDaysActivityTurnsBySwipeAndItsArrowOnlyShowsTheWay) {
  loginAs(players::veteran());
  game.tap("menu_liveness");
  game.advance(0.8);
  auto& arrow = game.node("sprite_arrow");
  const engine::Vec2 spot = arrow.worldBounds().center();
  const float before = arrow.worldBounds().x;
  game.tapAt(spot);
  game.advance(1);
  ASSERT_NE(game.find<LivenessView>(), nullptr) << "a tap on the panel does not close it";
  EXPECT_EQ(game.node("sprite_arrow").worldBounds().x, before);
  game.drag({spot.x - 40, spot.y}, {spot.x - 340, spot.y});
  game.advance(1);
  EXPECT_LT(game.node("sprite_arrow").worldBounds().x, before - 300) << "the swipe turns to the week";
  picture("liveness-week-by-swipe");
}

// The starter's skill tip takes the touch that closes it, as a tip that a new player asked for should: the
// first tap on the choose button only closes the tip, and the second chooses.
TEST_F(PathsPlayedAgain, TheStartersSkillTipTakesTheTapThatClosesIt) {
  game.loginAs(players::newcomer().named("玄德"));
  game.advance(1);
  game.tapAt({320, 500});
  game.tap("bn_tips");
  game.advance(0.5);
  ASSERT_NE(game.find<TipsInfo>(), nullptr);
  picture("starter-skill-tip");
  game.tapAt(game.spotOn(game.node("bn_select")));
  game.advance(0.5);
  EXPECT_EQ(game.find<TipsInfo>(), nullptr);
  EXPECT_TRUE(game.shows("CreateRoleView")) << "the tap went to the tip alone";
  EXPECT_EQ(game.server.countRequests<proto::NewPlayerCardGiftC2S>(), 0);
  game.tap("bn_select");
  game.advance(0.5);
  EXPECT_FALSE(game.shows("CreateRoleView"));
}

// The open boss comes last: closed and killed ones first, then those still to open, the hunt at the foot.
TEST_F(PathsPlayedAgain, TheWorldBossListPutsTheOpenHuntAtItsFoot) {
  game.server.setTime(kNoon + base::kMinute);
  loginAs(players::veteran());
  openHallTab(ActMenu::BOSS);
  game.advance(1);
  std::vector<const ActivityBossListItem*> rows;
  const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
    if (const auto* row = dynamic_cast<const ActivityBossListItem*>(&node); row && node.isVisibleInTree())
      rows.push_back(row);
    for (const auto& child : node.children()) collect(*child);
  };
  collect(runningScene());
  ASSERT_GE(rows.size(), 2u);
  std::ranges::sort(rows, std::greater{}, [](const auto* row) { return row->worldBounds().y; });
  EXPECT_EQ(rows.back()->getBoss()->getBossState(), BossState::FIGHTING);
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_LE(rows[i - 1]->getBoss()->getBossState(), rows[i]->getBoss()->getBossState()) << i;
  picture("boss-list-order");
}

}  // namespace
}  // namespace client
