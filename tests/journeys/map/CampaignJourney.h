/*
 * Gives the campaign tests their ways in and their view of the map. A test logs in, enters the
 * campaign and then asks about flags by index; the helpers look the nodes up afresh at each call,
 * so they speak of the chapter shown at that moment.
 */
#pragma once

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/player/Player.h"
#include "client/model/scenario/Scenario.h"
#include "client/view/scenario/ScenarioView.h"
#include "client/view/scenario/map/ScenarioMapView.h"
#include "standin/campaign/StageBook.h"
#include "support/journey/Journey.h"

// Plays on the campaign's maps.
class CampaignJourney : public support::Journey {
protected:
  // The login screen sends its own requests; from the city on, a request sent by a screen fails the journey.
  template <class Account>
  void loginAs(const Account& account) {
    // Lifted only around the login, and set again before the test goes on.
    game.refusesRequestsFromScreens = false;
    game.loginAs(account);
    game.refusesRequestsFromScreens = true;
  }
  static client::Scenario& scenario() { return client::Scenario::Instance(); }

  void enterAs(const players::Preset& preset) {
    loginAs(preset);
    game.enterCampaign();
  }

  void closeStory() {
    game.waitFor("ScenarioDialogView");
    game.tapAt({320, 480});
    game.advance(0.6);
  }

  client::ScenarioMapView& map() const { return *game.find<client::ScenarioMapView>(); }
  int shownChapter() const { return map().getChapter()->getId(); }
  engine::Node& flag(int index) const { return *map().childByName("flag_" + std::to_string(index)); }
  // A part that the flag lacks counts as not shown, but the flag itself must be on the current
  // map.
  bool flagShows(int index, const std::string& part) const {
    const engine::Node* node = flag(index).find(part);
    return node && node->isVisibleInTree();
  }
  bool isGrey(int index) const { return flag(index).find("flagContainer")->opacity() < 255; }
  bool isCentred(int index) const { return flag(index).worldBounds().center().x == game.window.width / 2; }
  bool hasRedDot(int tab) const {
    return game.find<client::ScenarioView>()->getTabMenu().getItemByIndex(tab)->isTipVisible();
  }

  // Leaves no try at that stage for today.
  static players::Edit spendTries(int stageId) {
    // Takes the id by value, since the edit runs after this function has returned. The number of
    // tries comes from the stage's row: a limit of 3 means three uses.
    return [stageId](standin::Player& player) {
      const auto& row = schema::AllConfig::stage().at(stageId);
      for (int i = 0; i < row.day_enter_limit(); ++i) standin::StageBook(player).useTry(row);
    };
  }
};
