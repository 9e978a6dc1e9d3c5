/*
 * Takes the game from its login screen into the game as a given account. The host's pass for the
 * account is written into the client's stored account, notices and login dialogues are closed, and
 * the enter button is tapped. arriveAs ends with that tap, while loginAs goes on to wait for the
 * home screen.
 */
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "support/journey/Game.h"

namespace support {

void Game::loginAs(const players::Preset& preset) { loginAs(server.createAccount(preset)); }

void Game::loginAs(const StandinHost::Account& account) {
  arriveAs(account);
  // A player who lands on another screen than the home one is left there, without an error.
  if (!shows("HomeView")) return;
  client::gameData().setInitSysComplete(true);
  waitForHome();
}

void Game::waitForHome() {
  waitUntil([this] { return shows("HomeView") && !node("HomeView").childByName("homeEntryMask"); }, 5,
            "the home screen");
  settle();
}

void Game::arriveAs(const StandinHost::Account& account) { arriveAs(account, server.passFor(account)); }

void Game::arriveAs(const StandinHost::Account& account, const StandinHost::Pass& pass) {
  if (!isStarted() || !shows("LoginView")) launch();
  _account = account;
  client::Account& stored = client::gameData().getCurrentAccount();
  stored.setName(pass.user);
  stored.setPassword(pass.key);
  stored.setSign(pass.sign);
  stored.setChannel(channels.loginChannel);
  stored.setCentreName(account.name);
  stored.setCentrePassword(account.password);
  stored.setIsRegisted(true);

  if (!shows("versionCode") || shows("LoginNoticeView")) leaveNoticeBoard();
  enterGame();
}

void Game::leaveNoticeBoard() {
  waitFor("btnLeaveNotices");
  tap("btnLeaveNotices");
}

void Game::enterGame() {
  // Tried in this order, each only if it shows when its turn comes.
  for (const char* closeButton : {"btnCloseManager", "btnCloseTemporaryManager", "btnCloseLogin"}) {
    if (shows(closeButton)) tap(closeButton);
  }
  tap("btnEnter");
}

}  // namespace support
