#pragma once

#include "shell/account/UserLogin.h"

namespace shell {

// A third party's SDK that logs its user in with windows of its own. A phone's shell implements it.
class AccountSdk {
public:
  // It hears of every login, asked for or not. A failure's `message` is fit for the player to read.
  void registerScriptHandler(UserLogin::Receiver receiver) { _receiver = std::move(receiver); }

  virtual void login() = 0;

protected:
  ~AccountSdk() = default;

  void verify(const UserLogin::Answer& answer) const { _receiver(answer); }

private:
  UserLogin::Receiver _receiver;
};

}  // namespace shell
