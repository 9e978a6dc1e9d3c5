#pragma once

#include "base/Weak.h"
#include "schema/Messages.h"

namespace engine {
class Node;
}

namespace client {

class LoginView;

// What the title screen makes of the way into the game (see LoginEntry): the player's first screen, or why
// not. It hears only while the screen is shown.
class LoginRoad {
public:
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
  bool _isIntroShown = false;
};

}  // namespace client
