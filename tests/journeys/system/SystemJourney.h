#pragma once

#include <string>
#include <vector>

#include "client/framework/Localization.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/system/SystemSettingsView.h"
#include "client/view/system/SystemView.h"
#include "support/journey/Journey.h"

namespace client {

// The system screen, reached from the city by the bottom menu.
class SystemJourney : public support::Journey {
protected:
  static Account& account() { return gameData().getCurrentAccount(); }

  template <class Player>
  void loginAs(const Player& player) {
    game.loginAs(player);
  }
  // Scrolls the bottom menu to its last entry and taps it.
  void openSystem() {
    game.advance(1);
    // The city's list of activities opens over the menu at each arrival.
    runningScene().getDisplayContainer().removeAllChildren();
    game.drag({540, 60}, {200, 60});
    game.advance(1);
    game.tap("bottomEntry6");
    game.advance(0.5);
  }
  engine::Node& inRow(SettingsRow row, const char* name) {
    return *game.node("settingsRow" + std::to_string(static_cast<int>(row))).find(name);
  }
  // Shows rows that this build does not list.
  void showRows(std::vector<SettingsRow> rows) {
    SystemView& screen = *game.find<SystemView>();
    screen.getListContainer().removeAllChildren();
    screen.getListContainer().add<SystemSettingsView>(screen, std::move(rows));
  }
  // The pictures keep the names they had when these journeys began at the login.
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("login/" + name);
  }
  // Taps a button whose request the player waits for, until the spinner has gone.
  void submit(const std::string& button) {
    game.tap(button);
    game.waitUntil([] { return !runningScene().isLoading(); }, 1, "the reply");
  }
  // Expects a popup with the text of that key, and confirms it.
  void confirm(const char* key, const std::string& name = {}) {
    game.waitForText(_tr(key), 1);
    game.advance(1);
    if (!name.empty()) game.picture("login/" + name);
    game.tapText(_tr("ok"));
    game.advance(0.1);
  }
};

}  // namespace client
