#pragma once

#include <string>
#include <vector>

#include "client/framework/Localization.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "standin/ladder.pb.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The competitive modes, each reached from the city by its building. The screens send nothing themselves.
class CompetitiveJourney : public support::Journey {
protected:
  void start(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens at each arrival, over the buildings.
    runningScene().getDisplayContainer().removeAllChildren();
  }

  void openLadder() {
    support::tapBuilding(game, "sprite_jingjichang0");
    game.waitFor("PvpRankMatchView");
    game.waitUntil([this] { return !game.textOf("labelName1").empty(); }, 5, "the ladder's opponents");
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  void openTower() {
    support::tapBuilding(game, "sprite_tongtianta0");
    game.waitFor("BableView");
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("competitive/" + name);
  }
  // Expects a question with that text, and answers it.
  void answer(const std::string& text, bool confirm = true) {
    game.waitForText(text, 2);
    game.advance(0.6);
    game.tapText(_tr(confirm ? "ok" : "cancel"));
    game.advance(0.3);
  }
  // A notice of the server's, long enough to cross the whole strip, on its way across.
  void passANotice() {
    game.server.announce("今晚八点，世界首领降临，诸位主公速来讨伐！各路英雄齐聚洛阳，共破强敌！");
    game.waitUntil([] { return runningScene().getNoticeView().isVisible(); }, 5, "the notice");
    game.advance(2);
  }
  // The buttons and texts of the screen that the ticker's strip runs across while it shows.
  static std::vector<std::string> hiddenByTheStrip() {
    std::vector<std::string> hidden;
    const NoticeView& ticker = runningScene().getNoticeView();
    if (!ticker.isVisibleInTree() || ticker.isCovered()) return hidden;
    const engine::Rect band{0, ticker.position().y, engine::screenSize().width, ticker.stripHeight()};
    const auto isShown = [&](const engine::Node& node) {
      return (dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const engine::TextNode*>(&node)) &&
             !support::sight::enclosing<NoticeView>(&node) &&
             !support::sight::enclosing<engine::Button>(node.parent());
    };
    for (const engine::Node* node : support::sight::shownNodes(isShown)) {
      if (node->worldBounds().intersects(band) && support::sight::isDrawnAbove(ticker, *node))
        hidden.push_back(support::sight::describe(*node));
    }
    return hidden;
  }
  const record::Ladder& serverLadder() { return game.serverPlayer().part<record::Ladder>(); }
  int64_t gold() { return game.serverPlayer().common().money(); }
};

}  // namespace client
