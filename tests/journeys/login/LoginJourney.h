#pragma once

#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Navigator.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/scene/Director.h"
#include "support/journey/Journey.h"

namespace client {

class LoginJourney : public support::Journey {
protected:
  static Account& account() { return gameData().getCurrentAccount(); }

  void reachLoginScreen() {
    game.launch();
    game.leaveNoticeBoard();
  }
  // Taps a button that asks the account centre, and waits for its answers.
  void submit(const std::string& button) {
    game.tap(button);
    game.waitUntil([] { return !runningScene().isLoading(); }, 1, "the account centre");
  }
  // Expects a popup with the text of that key, and confirms it.
  void confirm(const char* key, const std::string& picture = {}) {
    game.waitForText(_tr(key), 1);
    game.advance(1);
    if (!picture.empty()) game.picture("login/" + picture);
    game.tapText(_tr("ok"));
    game.advance(0.1);
  }
  void makeTemporaryAccount() {
    submit("btnFastRegister");
    confirm("login_tip");
  }
  void logInWith(const std::string& name, const std::string& password) {
    if (!game.shows("scaleUserNo")) game.tap("btnLogin");
    game.fill("scaleUserNo", name);
    game.fill("bgPassword", password);
    submit("btnLogin");
  }
  // On the nickname screen: takes the name, then the general that the carousel shows first.
  void nameAndTakeTheFirstGeneral(const std::string& name) {
    game.fill("nameInputBg", name);
    game.tap("confirmBtn");
    game.waitFor("swipeHint");
    game.tapAt(engine::screenCenter());
    game.tap("bn_select");
  }
  void fillRegistration(const std::string& name, const std::string& password, const std::string& repetition) {
    game.fill("scaleUserNoReg", name);
    game.fill("bgPasswordReg", password);
    game.fill("bgPasswordReputReg", repetition);
  }
};

}  // namespace client
