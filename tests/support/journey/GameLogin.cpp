#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/model/player/Player.h"
#include "support/journey/Game.h"

namespace support {

void Game::loginAs(const players::Preset& preset) { loginAs(server.createAccount(preset)); }

void Game::loginAs(const StandinHost::Account& account) {
  if (!isStarted() || !shows("LoginView")) launch();
  _account = account;
  const auto pass = server.passFor(account);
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
  const bool hasNoHome = shows("btnEnter") && client::gameData().getCurrentPlayer();
  if (hasNoHome) client::navigator().go(client::route::MainStage{});
}

void Game::leaveNoticeBoard() {
  waitFor("btnLeaveNotices");
  tap("btnLeaveNotices");
}

void Game::enterGame() {
  for (const char* closeButton : {"btnCloseManager", "btnCloseTemporaryManager", "btnCloseLogin"}) {
    if (shows(closeButton)) tap(closeButton);
  }
  tap("btnEnter");
}

}  // namespace support
