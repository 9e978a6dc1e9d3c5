/*
 * Takes the player from the enter button into the game by reacting to network events. enter()
 * either logs in at once over an open connection or starts one, and onConnected() then sends the
 * login or the guest request, as _loginType says. _isConnecting marks the connection that enter()
 * asked for; the first outcome takes the flag down, so that later or foreign outcomes are ignored.
 * One spinner hold, kept in _spinner, spans the wait, and the screen hears the end through
 * signals.
 */
#include "client/model/login/LoginEntry.h"

#include <utility>

#include "client/common/EventType.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/account/Account.h"
#include "client/model/account/AccountProviders.h"
#include "client/model/hub/GameData.h"
#include "client/model/recharge/Pay.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "shell/device/ChannelManager.h"

namespace client {
namespace {

Account& account() { return gameData().getCurrentAccount(); }

}  // namespace

LoginEntry::LoginEntry() {
  // The handlers need nothing from the event itself, so the callback only forwards to a member
  // function.
  const auto on = [this](NetAction action, int messageId, void (LoginEntry::*handler)()) {
    net().registCallback(action, messageId, {this, [this, handler] { (this->*handler)(); }});
  };
  on(NetAction::ON_CONNETING_LOGIN_SERVER_FAILED, 0, &LoginEntry::onConnectFailed);
  on(NetAction::ON_CONNETED_LOGIN_SERVER, PbMsgId<proto::NoValidGateServer>, &LoginEntry::onConnectFailed);
  on(NetAction::ON_CONNETING_GAME_SERVER_FAILED, 0, &LoginEntry::onConnectFailed);
  on(NetAction::ON_CONNETED_GAME_SERVER, 0, &LoginEntry::onConnected);
  net().registMsgCallback(this, &LoginEntry::onGuestCreated);
  net().registMsgCallback(this, &LoginEntry::onPlayerInfo);
  engine::notifications().observe(EventType::LOGIN_RESULT, this, [this] { onLoginResult(); });
  engine::notifications().observe(kGateAnswerUnreadable, this, [this] { onGateGarbled(); });
}

void LoginEntry::enter() {
  if (AccountProviders::Instance().askSdkForUser()) return;
  // The new hold is taken before the old one is given back, so a second tap still leaves a single
  // hold in _spinner.
  prompts().releaseSpinner(std::exchange(_spinner, prompts().holdSpinner()));
  // On this channel the account counts as registered, so the guest branch below is not taken.
  if (shell::ChannelManager::getCurrentLoginChannel() == "uc") account().setIsRegisted(true);
  if (!account().getIsRegisted()) return createGuest();

  _loginType = LoginType::LOGIN_WITH_PASSWORD;
  if (net().isConnected) return account().reqLogin();
  // A reconnect that was given up would make this connection log in a second time.
  net().isTryingReconnect = false;
  net().isActiveDisconnect = false;
  // Raised before connect(), so that even an outcome reported from within that call is handled.
  _isConnecting = true;
  net().connect();
}

void LoginEntry::createGuest() {
  _loginType = LoginType::CREATE;
  if (currentProvider() == Provider::Centre) AccountProviders::Instance().createTemporary();
}

void LoginEntry::abandon() {
  // With the flag down, whatever outcome the connection still has is ignored by the handlers
  // below.
  _isConnecting = false;
  releaseSpinner();
}

void LoginEntry::chooseServer(const ServerEntry& server) {
  Pay::Instance().setPayServerIdAndName(server.serverId, server.name);
  gameData().servers().setCurNetItem(server);
  net().setup_login_server(server.ip, server.port);
}

void LoginEntry::endSession() {
  // Marked before the request goes out, so that whoever reacts to the disconnect finds it was
  // wanted.
  net().isActiveDisconnect = true;
  net().sendAction(NetAction::REQ_DISCONNECT);
  net().isConnected = false;
  account().reqLogout();
}

void LoginEntry::onConnectFailed() {
  if (!std::exchange(_isConnecting, false)) return;
  releaseSpinner();
  _unreachable.emit();
}

void LoginEntry::onGateGarbled() {
  if (!std::exchange(_isConnecting, false)) return;
  // The flag is already down, so a failure event caused by this disconnect does not emit
  // unreachable() as well.
  net().sendAction(NetAction::REQ_DISCONNECT);
  releaseSpinner();
  _gateGarbled.emit();
}

void LoginEntry::onConnected() {
  if (!std::exchange(_isConnecting, false)) return;
  // A login keeps the spinner until its answer or the player's state; a guest request gives it
  // back first.
  if (_loginType == LoginType::LOGIN_WITH_PASSWORD) return account().reqLogin();
  releaseSpinner();
  account().reqFastCreate();
}

// A refusal, or an account that this device could not keep, ends the wait; a login that is let in waits on
// for the player's state.
void LoginEntry::onLoginResult() {
  const proto::LoginResult* result = account().getLoginResult();
  // A missing result counts as a refusal.
  if (!result || result->state() != proto::LoginResult::Ok || !account().isSaved()) releaseSpinner();
  _loginAnswered.emit();
}

void LoginEntry::onGuestCreated(const proto::FastCreatePlayerResult& reply) { _guestCreated.emit(reply); }

void LoginEntry::onPlayerInfo(const proto::PlayerBaseInformation& state) {
  releaseSpinner();
  _playerArrived.emit(state);
}

// Zeroing _spinner keeps a second call from giving the same hold back twice.
void LoginEntry::releaseSpinner() { prompts().releaseSpinner(std::exchange(_spinner, 0)); }

}  // namespace client
