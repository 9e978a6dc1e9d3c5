#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "client/controller/ControllerFactory.h"
#include "client/controller/activity/ActivityController.h"
#include "client/framework/Localization.h"
#include "client/model/rank_match/PvpRankMatch.h"
#include "client/view/activity/ActivityBaseView.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widget/Button.h"
#include "engine/widget/TableView.h"
#include "standin/core/Game.h"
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
  // The arena's waiting room, through the activity hall's arena tab, which the bottom menu leads to.
  void openArenaPreview() {
    game.tap("bottomEntry3");
    game.advance(0.5);
    auto* hall = ControllerFactory::Instance().getCurController<ActivityController>();
    ASSERT_NE(hall, nullptr);
    ActivityBaseView& strip = *hall->getBaseView();
    const std::string name = "hallTab" + std::to_string(static_cast<int>(ActMenu::ARENA));
    const float y = strip.table()->worldBounds().center().y;
    for (int drag = 0; drag < 8; ++drag) {
      if (game.shows(name) && game.node(name).worldBounds().maxX() <= engine::screenSize().width) break;
      game.drag({500.f, y}, {140.f, y});
    }
    game.advance(0.3);
    game.tap(name);
    game.waitFor("ArenaPreview", 3);
  }
  // In a list of cards to pick from: the top row, tapped beside its head, which would open the card instead.
  void tapFirstCardRow() {
    const auto rows = support::sight::shownNodes(
        [](const engine::Node& n) { return dynamic_cast<const PlayStatesCardListItem*>(&n) != nullptr; });
    ASSERT_FALSE(rows.empty());
    const auto* first = *std::ranges::max_element(
        rows, {}, [](const engine::Node* row) { return row->worldBounds().center().y; });
    game.tapAt(first->worldBounds().center() + engine::Vec2{120, 0});
  }
  // Older fights of the ladder against one made-up player, more than the list shows at once, won and lost
  // in turn. Where asked, the last of them has no time.
  static players::Edit pastLadderReports(int count, bool isLastUntimed = false) {
    return [count, isLastUntimed](standin::Player& player) {
      auto& reports = *player.part<record::Ladder>().mutable_reports();
      for (int i = 0; i < count; ++i) {
        auto& report = *reports.Add();
        report.mutable_attacker()->set_name(player.name());
        report.mutable_attacker()->mutable_base()->set_id(player.id());
        report.mutable_defender()->set_name("江东猛虎");
        report.mutable_defender()->mutable_base()->set_id(1);
        auto& content = *report.mutable_content();
        content.set_report_id(900 + i);
        content.set_result(i % 2 == 0 ? 2 : 5);
        content.set_attacker_rank(30 + i);
        content.set_defender_rank(20 + i);
        if (i < count - 1 || !isLastUntimed)
          content.set_time(player.game().clock().now() - (count - i) * 5000);
      }
    };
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
