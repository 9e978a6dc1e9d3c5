#pragma once

#include "client/view/component/BaseView.h"
#include "client/view/login/AccountPanels.h"
#include "client/view/login/LoginRoad.h"
#include "client/view/login/ServerPicker.h"

namespace client {

class LoginController;
class LoginIntro;

// The title screen, on which the player chooses an account and a server, and enters the game.
class LoginView : public BaseView, public WithDelegate<LoginController>, public AccountListener {
public:
  explicit LoginView(LoginController& controller);

  // Back to the title picture and its controls, from wherever a session had led.
  void reset();
  void updateView();
  void showError(const std::string& text);
  // A new player's story takes the place of the controls.
  void showStory(const engine::NodePtr& story);
  // Hides the whole screen behind an overlay.
  void coverWith(const engine::NodePtr& overlay);
  // Asks whether to forget the account.
  void onClickLogout();

  // While set, a channel's SDK is asked to switch accounts instead of logging in.
  void setSwitchFlag(bool switchesAccount) { _switchFlag = switchesAccount; }
  void setDocumentIsOpen(bool isOpen) { _documentIsOpen = isOpen; }

private:
  void onEnter() override;
  void onExit() override;
  void onRefused(FormMode form, const std::string& reason) override;
  void onVerified() override;
  void onBindResult(bool isBound) override;

  std::shared_ptr<engine::Layout> loadLayout();
  void endPlayAnim();
  void remindToBind();
  void alertDocumentHandler();
  void forgetAccount();

  ServerPicker _servers;
  AccountPanels _panels;
  LoginRoad _road{*this};
  LoginIntro* _intro;
  engine::Layout* _layout;
  engine::Node* _displayNode;
  base::Weak<engine::Node> _cover;
  bool _isIntroOver = false;
  bool _loginSdkState = false;  // A provider has verified the player on this screen.
  bool _switchFlag = false;
  bool _documentIsOpen = false;
};

}  // namespace client
