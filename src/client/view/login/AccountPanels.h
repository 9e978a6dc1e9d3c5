#pragma once

#include "base/Weak.h"
#include "client/view/login/AccountForms.h"

namespace engine {
class LayoutBinding;
class Node;
}  // namespace engine

namespace client {

// The account centre's panels on the login screen (login, registration, binding and the two account
// managers), and the ways between them.
class AccountPanels : public base::Owner {
public:
  void addCallbacks(engine::LayoutBinding& binding);
  void init(engine::Layout& layout);

  // Closes the login panel and the managers, and shows the account as it now is.
  void refresh();
  // The panel with which the screen starts.
  void openFirstPanel();
  void onClickAccountMgr();
  void showVerified();
  void showBindResult(bool isBound);
  AccountForms& forms() { return _forms; }

private:
  using Names = std::initializer_list<const char*>;
  using RegistMode = AccountForms::RegistMode;

  // Also takes away the errors of the panel that goes.
  void swap(Names hidden, Names shown = {});
  void setVisible(Names names, bool isVisible);
  bool isVisible(const char* name) const;
  void setText(const char* name, const std::string& text);
  void showAccountName();
  void removeTip();

  void showLoginPanle();
  void onClickLogin();
  void doRegist(RegistMode mode);
  void onBackFromReg();
  void onClickCloseAccountMgr();
  void onClickSwitchLoginAlert();
  void onClickShowPanelAccount();
  void clickAgreeHandler();
  void toggleUsernameList();

  engine::Layout* _layout = nullptr;
  AccountForms _forms;
  RegistMode _registMode = RegistMode::Regist;
  base::Weak<engine::Node> _tip;
};

}  // namespace client
