#include "client/view/login/LoginRoad.h"

#include "base/Log.h"
#include "client/common/EventType.h"
#include "client/controller/login/LoginController.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/helper/UIHelper.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/account/Account.h"
#include "client/model/hub/GameData.h"
#include "client/view/intro/CreateRoleView.h"
#include "client/view/intro/StoryPrintView.h"
#include "client/view/login/LoginView.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "shell/device/ChannelManager.h"
#include "shell/store/KeyValueStore.h"

namespace client {
using namespace engine;
namespace {

Account& account() { return gameData().getCurrentAccount(); }

}  // namespace

void LoginRoad::listen() {
  const auto on = [this](NetAction action, int messageId, void (LoginRoad::*handler)()) {
    net().registCallback(action, messageId, {&_screen, [this, handler] { (this->*handler)(); }});
  };
  on(NetAction::ON_CONNETING_LOGIN_SERVER_FAILED, 0, &LoginRoad::onConnectServerFailed);
  on(NetAction::ON_CONNETED_LOGIN_SERVER, PbMsgId<proto::NoValidGateServer>,
     &LoginRoad::onConnectServerFailed);
  on(NetAction::ON_CONNETING_GAME_SERVER_FAILED, 0, &LoginRoad::onConnectServerFailed);
  on(NetAction::ON_CONNETED_GAME_SERVER, 0, &LoginRoad::onConnectServerSuccess);
  net().registMsgCallback<proto::FastCreatePlayerResult>(
      &_screen, [this](const proto::FastCreatePlayerResult& reply) { onFastCreateResult(reply); });
  net().registMsgCallback<proto::PlayerBaseInformation>(
      &_screen, [this](const proto::PlayerBaseInformation& state) { onPlayerInfo(state); });
  notifications().observe(EventType::LOGIN_RESULT, &_screen, [this] { onLoginResult(); });
  notifications().observe(kGateAnswerUnreadable, &_screen, [this] { onGateAnswerUnreadable(); });
}

void LoginRoad::onClickEnterGame() {
  _screen.showError("");
  if (AccountProviders::Instance().askSdkForUser()) return;
  _showLoading();
  if (shell::ChannelManager::getCurrentLoginChannel() == "uc") account().setIsRegisted(true);
  if (!account().getIsRegisted()) return onClickFastRegist();

  _loginType = LoginType::LOGIN_WITH_PASSWORD;
  if (net().isConnected) return account().reqLogin();
  // A reconnect that was given up would make this connection log in a second time.
  net().isTryingReconnect = false;
  net().isActiveDisconnect = false;
  _isConnecting = true;
  net().connect();
}

void LoginRoad::onClickFastRegist() {
  _loginType = LoginType::CREATE;
  if (currentProvider() == Provider::Centre) AccountProviders::Instance().createTemporary();
}

void LoginRoad::reset() {
  _isConnecting = false;
  _isIntroShown = false;
}

// The scene reports a reconnect that fails, and offers another try.
void LoginRoad::onConnectServerFailed() {
  if (!std::exchange(_isConnecting, false)) return;
  _screen.showError(_tr("server_unreachable"));
  _hideLoading();
  prompts().alert(_tr("connect_fail"));
}

// Another try may meet a sound server; until then the player hears that the server, not the network, failed.
void LoginRoad::onGateAnswerUnreadable() {
  if (!std::exchange(_isConnecting, false)) return;
  net().sendAction(NetAction::REQ_DISCONNECT);
  _screen.showError(_tr("server_unreachable"));
  _hideLoading();
  prompts().alert(_tr("gate_answer_unreadable"));
}

void LoginRoad::onConnectServerSuccess() {
  if (!std::exchange(_isConnecting, false)) return;
  if (_loginType == LoginType::LOGIN_WITH_PASSWORD) return account().reqLogin();
  _hideLoading();
  account().reqFastCreate();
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
  _hideLoading();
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
  _hideLoading();
  _screen.updateView();
  prompts().alert(_tr("account_not_saved"));
}

void LoginRoad::onPlayerInfo(const proto::PlayerBaseInformation& state) {
  if (!account().isSaved()) return;
  const bool hasNickname = !state.nick_name().empty();
  if (hasNickname && state.common().score() > 0) {
    if (!navigator().go(route::Home{})) _hideLoading();
    return;
  }
  _hideLoading();
  if (std::exchange(_isIntroShown, true)) return;
  if (hasNickname) {
    _screen.coverWith(make<CreateRoleView>());
  } else {
    base::log::info("The prologue begins");
    _screen.showStory(make<StoryPrintView>(_tr("battle_story_start"), true));
  }
}

}  // namespace client
