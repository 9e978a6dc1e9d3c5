#pragma once

#include <string>

#include "client/model/Navigator.h"
#include "client/model/quest/Quest.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/notice/NoticeView.h"
#include "client/view/quest/QuestPopAwardView.h"
#include "client/view/quest/QuestView.h"
#include "config/quest.pb.h"
#include "engine/widget/TableCell.h"
#include "engine/widget/TableView.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"
#include "support/journey/Journey.h"

namespace client {

// The quest screen, entered from the city's task icon, and the award popup of a finished main task. The
// screens send nothing themselves: a request of a view fails the journey.
class QuestJourney : public support::Journey {
protected:
  static constexpr int kFirstMainTask = 10101;
  static constexpr float kRowHeight = 154;
  static int firstMainStage() { return schema::AllConfig::task().at(kFirstMainTask).goal(0).stage(); }
  void arrive(const players::Preset& preset) {
    game.loginAs(preset);
    settleInTheCity();
  }
  // Again, after the game has been closed.
  void arriveAgain() {
    game.launch();
    game.loginAs(game.account());
    settleInTheCity();
  }
  void settleInTheCity() {
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens over it at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
    game.advance(0.5);
  }
  void openQuests() {
    game.tap("menu_task");
    settle();
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  // Until the spinner has gone.
  void settle() {
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
    game.advance(0.6);
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("quest/" + name);
  }
  QuestPopAwardView* awardPopup() const { return game.find<QuestPopAwardView>(); }
  // Taps a button of a task row.
  void tapInRow(int row, const char* button) {
    game.tap(*game.node("questRow" + std::to_string(row)).find(button));
  }
  // The row of that daily task, wherever the board has put it.
  engine::Node& rowOf(int dailyTaskId) {
    for (int row = 0; row < Quest::kMaxDailyTasks; ++row) {
      auto& item = game.node<QuestListItem>("questRow" + std::to_string(row));
      if (item.task().getDailyTaskId() == dailyTaskId) return item;
    }
    throw std::logic_error("no row shows daily task " + std::to_string(dailyTaskId));
  }
  // Drags the list by the rewards line of a row, since a touch on a name line follows its link, until
  // the row is wholly in view.
  void scrollTo(int row) {
    auto& table = game.node<engine::TableView>("questTable");
    for (int tries = 0; tries < 12; ++tries) {
      const auto* cell = table.cellAt(row);
      int firstShown = 0;
      while (firstShown < table.cellCount() && !table.cellAt(firstShown)) ++firstShown;
      const float away = cell ? game.spotOn(*cell).y - game.spotOn(table).y : row < firstShown ? 1000 : -1000;
      if (std::abs(away) <= (table.size().height - kRowHeight) / 2 + 2) return;
      // The rows lie downwards: one below the middle comes up as the finger does.
      const auto* line = support::sight::shownNodes([](const engine::Node& node) {
                           return node.name() == "labelCoin";
                         }).front();
      game.drag(*line, {0, away < 0 ? kRowHeight : -kRowHeight});
      game.advance(0.5);
    }
    throw std::logic_error("row " + std::to_string(row) + " does not come into view");
  }
  void tapInTask(int dailyTaskId, const char* button) { game.tap(*rowOf(dailyTaskId).find(button)); }
  // Gold is short: the offer to recharge is turned down.
  void declineRecharge(const std::string& name) {
    game.waitForText(_tr("money_limit_ask"), 1);
    picture(name);
    game.tapText(_tr("cancel"));
    game.advance(0.5);
  }
  void confirm(const char* key) {
    game.waitForText(_tr(key), 1);
    game.advance(0.5);
    game.tapText(_tr("ok"));
    settle();
  }
};

}  // namespace client
