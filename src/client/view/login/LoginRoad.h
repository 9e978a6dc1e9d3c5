#pragma once

#include "base/Weak.h"
#include "schema/Messages.h"

namespace engine {
class Node;
}

namespace client {

class LoginView;

// The way from the enter button to the player's first screen: connect, log in, and see how far they have
// come. Its callbacks are the screen's, and end when that is removed.
class LoginRoad {
public:
  // What is sent once the game server is connected.
  enum class LoginType { CREATE, LOGIN_WITH_PASSWORD };

  explicit LoginRoad(LoginView& screen) : _screen(screen) {}

  void listen();
  void onClickEnterGame();
  void onClickFastRegist();
  // The session has ended, and the screen starts afresh.
  void reset();

private:
  void onConnectServerFailed();
  void onGateAnswerUnreadable();
  void onConnectServerSuccess();
  void onLoginResult();
  void onFastCreateResult(const proto::FastCreatePlayerResult& reply);
  void onPlayerInfo(const proto::PlayerBaseInformation& state);
  void refuseUnsavedAccount();

  LoginView& _screen;
  LoginType _loginType = LoginType::CREATE;
  // A reconnect logs in by itself; only a connection that the enter button asked for is carried on here.
  bool _isConnecting = false;
  bool _isIntroShown = false;
};

}  // namespace client
