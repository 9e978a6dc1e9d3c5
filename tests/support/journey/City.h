#pragma once

#include <algorithm>
#include <string>

#include "client/controller/ControllerFactory.h"
#include "client/controller/activity/ActivityController.h"
#include "client/view/activity/ActivityBaseView.h"
#include "client/view/activity/ActivitySignInView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/enhance/CardSurmountView.h"
#include "client/view/notice/NoticeView.h"
#include "engine/scene/Director.h"
#include "engine/widget/TableView.h"
#include "support/journey/Game.h"

namespace support {

// The roads from the city that many journeys take, as a player takes them.

// Brings the building into view first, then taps it.
inline void tapBuilding(Game& game, const std::string& sprite) {
  const auto part = [&game, &sprite]() -> engine::Node& { return *game.node("HomeView").find(sprite); };
  const auto isOnScreen = [&part] {
    const float x = part().worldBounds().center().x;
    return x > 40 && x < 600;
  };
  for (int fling = 0; fling < 4 && !isOnScreen(); ++fling) {
    const bool isRight = part().worldBounds().center().x > 320;
    game.fling(isRight ? engine::Vec2{500, 700} : engine::Vec2{140, 700},
               isRight ? engine::Vec2{140, 700} : engine::Vec2{500, 700});
    game.advance(2);
  }
  game.tapAt(part().worldBounds().center());
  game.advance(0.3);
}

// From the city by its button to the line-up.
inline void tapLineUp(Game& game) {
  game.tap("menu_playState");
  game.advance(0.5);
  // The city's hint runs on over the next screen until it has scrolled by.
  game.waitUntil([] { return !client::runningScene().getNoticeView().isVisible(); }, 60,
                 "the city's hint to pass");
}

// Logs in, with every request of a screen failing the journey, and opens the line-up by the city's button.
inline void openLineUp(Game& game, const players::Preset& preset) {
  game.loginAs(preset);
  game.refusesRequestsFromScreens = true;
  game.advance(1);
  // The city's list of activities opens at each arrival, over the buildings.
  client::runningScene().getDisplayContainer().removeAllChildren();
  tapLineUp(game);
}

// The detail of the line-up's first card.
inline void openFirstCardDetail(Game& game, const players::Preset& preset) {
  openLineUp(game, preset);
  game.tap("lineUpItem1");
  game.advance(0.5);
}

// From a card's detail, by its surmount panel, the card is surmounted and the reveal tapped away. The panel
// is left open.
inline void surmountTheCardShown(Game& game) {
  game.tap("btnAddStar");
  auto* popup = game.find<client::CardSurmountView>();
  if (!popup) throw std::runtime_error("the surmount panel is not shown");
  if (!popup->getMaterialsEnough()) throw std::runtime_error("the surmount panel lacks materials");
  game.tap("bn_surmount");
  game.waitUntil([] { return !client::runningScene().isLoading(); }, 2, "the reply");
  game.waitUntil([popup] { return !popup->isBusy(); }, 10, "the pop of the reveal");
  game.advance(1.2);
  // A tap on the dim layer goes back to the panel.
  game.tapAt({320, 60});
  game.advance(0.3);
}

// On the activity hall's strip of tabs: drags the strip until the tab shows whole, and taps it.
inline void tapHallTab(Game& game, client::ActMenu menu) {
  auto& strip =
      *client::ControllerFactory::Instance().getCurController<client::ActivityController>()->getBaseView();
  const auto& tabs = strip.tabs();
  const auto position = std::ranges::find(tabs, menu, &client::HallTab::menu) - tabs.begin();
  const std::string name = "hallTab" + std::to_string(static_cast<int>(menu));
  const auto isInView = [&] {
    if (!game.shows(name)) return false;
    const auto bounds = game.node(name).worldBounds();
    return bounds.x >= 0 && bounds.maxX() <= engine::screenSize().width;
  };
  const float y = strip.table()->worldBounds().center().y;
  for (int drag = 0; drag < 8 && !isInView(); ++drag) {
    const bool isAhead = position * client::ActivityBaseView::kCellSize.width + strip.table()->offset().x > 0;
    game.drag({isAhead ? 500.f : 140.f, y}, {isAhead ? 140.f : 500.f, y});
  }
  game.advance(0.3);
  game.tap(name);
  game.advance(0.3);
}

// On the activity hall's monthly sign-in, the cell of the day is taken.
inline void takeTodaysSignIn(Game& game) {
  auto* tab = game.find<client::ActivitySignInView>();
  if (!tab) throw std::runtime_error("the sign-in tab is not shown");
  game.tap(*tab->cell(tab->highlighted()));
  game.waitUntil([] { return !client::runningScene().isLoading(); }, 2, "the reply");
  game.advance(1);
}

// By the city's bottom menu to the activity hall, where the day is signed in. The hall is left open.
inline void signInOnTheHall(Game& game) {
  game.tap("bottomEntry3");
  game.advance(0.5);
  tapHallTab(game, client::ActMenu::DAILY_SIGNIN);
  takeTodaysSignIn(game);
}

// From the city to the ladder, where the lowest of the places offered is challenged and the fight played out.
// The ladder is left open.
inline void fightOnTheLadder(Game& game) {
  tapBuilding(game, "sprite_jingjichang0");
  game.waitFor("PvpRankMatchView");
  game.waitUntil([&game] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
  game.waitUntil([] { return !client::runningScene().getNoticeView().isVisible(); }, 60,
                 "the city's hint to pass");
  game.tap("btnChallenge3");
  game.fightToTheEnd();
  game.leaveResult();
  game.waitFor("PvpRankMatchView");
}

}  // namespace support
