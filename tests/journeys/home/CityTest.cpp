/*
 * Plays the city screen: arrival, dragging, taps on buildings, trips to the background, the back
 * key and the report to a channel. Most tests enter with start() and then compare the places and
 * children of the city's named parts before and after a gesture. Dragging moves the city, so
 * places are read afresh where a later tap depends on them.
 */
#include <gmock/gmock.h>

#include "HomeJourney.h"
#include "client/framework/Localization.h"
#include "client/model/guide/Guide.h"
#include "client/model/hub/GameData.h"
#include "client/view/home/CityBuildings.h"
#include "client/view/home/HomeView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/draw/Sprite.h"

namespace client {
namespace {

using namespace engine;

TEST_F(HomeJourney, TheCityTakesNoTouchInItsFirstSecondAndThenShowsItsDots) {
  // Entered without start(), so that the checks before waitForHome see the city in its first
  // moments.
  game.arriveAs(game.server.createAccount(players::veteran()));
  game.tapAt(game.node("btnHead").worldBounds().center());
  EXPECT_FALSE(game.shows("PlayerInfoView"));
  EXPECT_FALSE(hasDot("node_sign"));
  EXPECT_FALSE(game.shows("VipInfo"));
  EXPECT_FALSE(gameData().getInitSysComplete());

  game.waitForHome();
  EXPECT_TRUE(hasDot("node_sign"));
  EXPECT_TRUE(hasDot("node_actlist"));
  EXPECT_TRUE(game.shows("VipInfo"));
}

TEST_F(HomeJourney, TheCityFillsEveryScreenFromEndToEnd) {
  const std::pair<std::string, Size> screens[] = {
      {"", {640, 960}}, {"-tall", {640, 1136}}, {"-wide", {720, 960}}};
  for (const auto& [suffix, window] : screens) {
    // The window's size is set before start(), so that the city is laid out for it.
    game.window = window;
    start();
    game.advance(6);
    game.picture("home/city" + suffix);
    game.fling({100, 700}, {500, 700});
    game.advance(2);
    EXPECT_EQ(part("sprite_fg").worldBounds().x, 0);
    game.picture("home/city-west" + suffix);
    // From the west end the way to the east end is longer than from the start, hence two flings.
    for (int fling = 0; fling < 2; ++fling) game.fling({500, 700}, {100, 700});
    game.advance(2);
    // The right edge meets the window's exactly: 640 or 720, with no gap and nothing left to
    // scroll.
    EXPECT_EQ(part("sprite_fg").worldBounds().maxX(), window.width);
    game.picture("home/city-east" + suffix);
  }
}

TEST_F(HomeJourney, ADragGlidesOutAndThePlaceOutlivesTheVisit) {
  start();
  const float before = cityX();
  game.fling({400, 700}, {370, 700});
  const float lifted = cityX();
  game.advance(3);
  const float rested = cityX();
  // The finger has already lifted, so these more than 20 points are the glide alone.
  EXPECT_LT(rested, lifted - 20);
  game.advance(1);
  EXPECT_EQ(cityX(), rested);
  const float sky = part("node_bg").position().x;
  // The sky goes a quarter of the way to the city's place. From -400 with the city resting at
  // -480, it comes to -400 - 80 / 4 = -420.
  EXPECT_FLOAT_EQ(sky, before + (rested - before) / 4);

  tapBuilding("sprite_xingnang0");
  ASSERT_TRUE(game.shows("EmptyBag"));
  EXPECT_TRUE(game.shows("btnRecharge"));
  goHome();
  EXPECT_FALSE(game.shows("btnRecharge"));
  EXPECT_EQ(cityX(), rested);
  // The return moves the sky a quarter of what is left: from -420 towards -480 it comes to -435.
  // The city itself keeps its exact place.
  EXPECT_FLOAT_EQ(part("node_bg").position().x, sky + (rested - sky) / 4);
}

TEST_F(HomeJourney, ABuildingIsHeldForTwentyPoints) {
  start();
  // Only the sideways way counts, as the 40 points down are the same in both cases. The slide that
  // opens the bag comes last, since it leaves the city.
  for (const auto& [slide, opens] : {std::pair(-21.f, false), std::pair(-19.f, true)}) {
    const Vec2 from = part("sprite_xingnang0").worldBounds().center();
    game.drag(from, from + Vec2{slide, 40});
    game.advance(2);
    EXPECT_EQ(game.shows("EmptyBag"), opens) << slide;
  }
}

TEST_F(HomeJourney, AClosedBuildingIsGreyAndSaysWhy) {
  start(players::fresh());
  game.picture("home/city-new-player");
  for (const CityBuilding& building : cityBuildings()) {
    SCOPED_TRACE(building.sprite);
    EXPECT_EQ(static_cast<Sprite&>(part(building.sprite)).isGray(), building.greyUntil.has_value());
    // An open building would lead out of the city, so only the grey ones are tapped.
    if (!building.greyUntil) continue;
    // The guide must point at the very node that is tapped, not at one like it.
    EXPECT_EQ(Guide::Instance().getGuideManagerTable(route::Home::kind).components.at(building.guideId).get(),
              &part(building.sprite));
    // The building may lie outside the window, where no tap would reach it.
    game.find<HomeView>()->scrollToMenu(building.guideId);
    tapBuilding(building.sprite);
    EXPECT_TRUE(game.showsText(checkGate(*building.greyUntil).reason));
    if (building.greyUntil == Feature::Mining) game.picture("home/closed-building");
    game.advance(4);
  }
  EXPECT_TRUE(game.shows("HomeView"));
}

TEST_F(HomeJourney, TripsToTheBackgroundLeaveOneOfEachEffect) {
  start();
  ASSERT_TRUE(part("node_vipshop").isVisible());
  const float rest = 572;
  for (int trip = 0; trip < 5; ++trip) {
    notifications().post(kEnterBackground);
    EXPECT_TRUE(part("node_birds").children().empty());
    notifications().post(kEnterForeground);
    game.advance(1.7);
  }
  // Effects added on each return without clearing the old ones would pile up over the five trips,
  // well past these counts.
  EXPECT_EQ(part("node_birds").children().size(), 4u);
  EXPECT_EQ(part("node_walking").children().size(), 2u);
  EXPECT_EQ(part("sprite_fg").children().size(), 2u);
  EXPECT_EQ(part("sprite_tuhao0").children().size(), 1u);
  for (int look = 0; look < 12; ++look) {
    game.advance(0.25);
    // The shop bobs between 572 and 602, so it stays within 15 of 587, with 0.1 for rounding.
    // Twelve looks a quarter second apart cover three seconds of it.
    EXPECT_NEAR(part("node_vipshop").position().y, rest + 15, 15.1);
  }
}

TEST_F(HomeJourney, TheBackKeyAsksWhetherToQuit) {
  start();
  game.back();
  game.advance(0.6);
  EXPECT_TRUE(game.showsText(_tr("confirm_quit")));
  game.picture("home/quit");
}

TEST_F(HomeJourney, AChannelThatWantsItIsToldWhoIsPlaying) {
  start(players::veteran().named("子龙"));
  // Set after the first arrival, so the call looked for comes from the second entry.
  game.channels.loginChannel = "huawei";
  // The city is entered again without a new login; no tap on the city itself leads back into it.
  navigator().go(route::Home{});
  EXPECT_THAT(game.device.calls,
              testing::Contains(testing::ContainsRegex("getUserInfo.35, 子龙, .*, 玩家尚未入会")));
}

}  // namespace
}  // namespace client
