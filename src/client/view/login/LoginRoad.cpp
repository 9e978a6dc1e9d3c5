#include "client/view/login/LoginRoad.h"

#include "base/Log.h"
#include "client/common/EventType.h"
#include "client/controller/login/LoginController.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/model/login/LoginEntry.h"
#include "client/view/intro/CreateRoleView.h"
#include "client/view/intro/StoryPrintView.h"
#include "client/view/login/LoginView.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "shell/store/KeyValueStore.h"

namespace client {
using namespace engine;
namespace {

Account& account() { return gameData().getCurrentAccount(); }

}  // namespace

void LoginRoad::listen() {
  LoginEntry& entry = loginEntry();
  _screen.listen(entry.unreachable(), [this] { onConnectServerFailed(); });
  _screen.listen(entry.gateGarbled(), [this] { onGateAnswerUnreadable(); });
  _screen.listen(entry.loginAnswered(), [this] { onLoginResult(); });
  _screen.listen(entry.guestCreated(),
                 [this](const proto::FastCreatePlayerResult& reply) { onFastCreateResult(reply); });
  _screen.listen(entry.playerArrived(),
                 [this](const proto::PlayerBaseInformation& state) { onPlayerInfo(state); });
}

void LoginRoad::onClickEnterGame() {
  _screen.showError("");
  loginEntry().enter();
}

void LoginRoad::onClickFastRegist() { loginEntry().createGuest(); }

void LoginRoad::reset() { _isIntroShown = false; }

// The scene reports a reconnect that fails, and offers another try.
void LoginRoad::onConnectServerFailed() {
  _screen.showError(_tr("server_unreachable"));
  prompts().alert(_tr("connect_fail"));
}

// Another try may meet a sound server; until then the player hears that the server, not the network, failed.
void LoginRoad::onGateAnswerUnreadable() {
  _screen.showError(_tr("server_unreachable"));
  prompts().alert(_tr("gate_answer_unreadable"));
}

void LoginRoad::onLoginResult() {
  if (account().getLoginResult()->state() == proto::LoginResult::Ok) {
    if (!account().isSaved()) return refuseUnsavedAccount();
    auto& store = shell::KeyValueStore::Instance();
    store.setInteger(ServerList::kPreferenceKey, gameData().servers().getCurNetItem().area);
    store.flush();
    return _screen.updateView();
  }
  if (LoginController* controller = _screen.getDelegate()) controller->logout();
  if (_isIntroShown) _screen.reset();
  account().showLoginRefusal();
}

void LoginRoad::onFastCreateResult(const proto::FastCreatePlayerResult& reply) {
  using Reply = proto::FastCreatePlayerResult;
  switch (reply.result()) {
    case Reply::Ok: return account().isSaved() ? _screen.updateView() : refuseUnsavedAccount();
    case Reply::HasLogined: return;
    case Reply::ERROR_CLIENT_VERSION: return prompts().alert(_tr("detect_new_versition"));
    case Reply::ServerPlayerFull: return prompts().alert(_tr("server_full"));
    default: return base::log::info("No guest player was created: {}", static_cast<int>(reply.result()));
  }
}

// Whatever the player did next would be tied to credentials that the next start cannot find. The account
// stays in memory, so the enter button saves it again and goes on once the device can keep it.
void LoginRoad::refuseUnsavedAccount() {
  if (LoginController* controller = _screen.getDelegate()) controller->logout();
  _screen.updateView();
  prompts().alert(_tr("account_not_saved"));
}

void LoginRoad::onPlayerInfo(const proto::PlayerBaseInformation& state) {
  if (!account().isSaved()) return;
  const bool hasNickname = !state.nick_name().empty();
  if (hasNickname && state.common().score() > 0) {
    navigator().go(route::Home{});
    return;
  }
  if (std::exchange(_isIntroShown, true)) return;
  if (hasNickname) {
    _screen.coverWith(make<CreateRoleView>());
  } else {
    base::log::info("The prologue begins");
    _screen.showStory(make<StoryPrintView>(_tr("battle_story_start"), true));
  }
}

}  // namespace client
